// Ice freezing a character in two layers: the first vacated neighbour cracks the top, the second frees it.
#pragma once

#include "elements/LevelElementBase.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::LevelElements {

// The scene objects a template gives the ice; any of them may be missing.
struct IceParts {
    Platform::Ref<Platform::GameObject> topPiece;
    Platform::Ref<Platform::GameObject> bottomPiece;
    Platform::Ref<Platform::GameObject> topParticle;     // break effect of the top layer
    Platform::Ref<Platform::GameObject> bottomParticle;  // break effect of the bottom layer
};

class Ice : public LevelElementBase {
public:
    // How far the ice's colour goes towards the frozen character's, keeping the ice's own transparency.
    static constexpr float TINT_SHARE = 0.6f;

    explicit Ice(IceParts parts = {});

    bool IsTopBroken() const { return topBroken; }

    // In force with the top layer shown, tinted with the frozen character's colour; the character stands frozen
    // (animation speed 0).
    void Show() override;
    // Out of force: the character is free and animates again.
    void Hide() override;
    // Ignored while out of force; the first signal breaks the top layer, the second the bottom one.
    void NeigborDestroyAction(Grids::GridElement* vacated) override;

protected:
    void OnCreated() override;

private:
    void SetCharacterAnimationSpeed(float speed) const;

    Platform::Ref<Platform::GameObject> topPiece;
    Platform::Ref<Platform::GameObject> bottomPiece;
    Platform::Ref<Platform::GameObject> topParticle;
    Platform::Ref<Platform::GameObject> bottomParticle;
    bool topBroken = false;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
