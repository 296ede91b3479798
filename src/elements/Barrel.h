// A barrel covering a character: the character stays hidden and unselectable until a neighbour is vacated.
#pragma once

#include <vector>

#include "elements/LevelElementBase.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Easing.h"

namespace OrcaWorks::TrailKnot::LevelElements {

// What a template gives the barrel: its models and the tuning of the burst.
struct BarrelParts {
    Platform::Ref<Platform::GameObject> fullModel;
    Platform::Ref<Platform::GameObject> fracture;  // inactive until the barrel breaks
    std::vector<Platform::Ref<Platform::Rigidbody>> fractures;
    float scaleDuration = 0.8f;  // seconds for each piece to shrink to nothing
    Platform::Easing scaleEase = Platform::Ease::InQuad;
    float explosionForce = 4.0f;
    float explosionUpwardModifier = 1.0f;
};

class Barrel : public LevelElementBase {
public:
    // Pieces within this distance of the barrel's centre are pushed.
    static constexpr float EXPLOSION_RADIUS = 3.0f;

    explicit Barrel(BarrelParts parts = {});

    bool IsBroken() const { return broken; }

    // One signal breaks the barrel and frees its character.
    void NeigborDestroyAction(Grids::GridElement* vacated) override;
    // The intact model gives way to pieces that burst apart and shrink away; only the first call does anything.
    void BreakBarrel();

protected:
    void OnDisabled() override;

private:
    Platform::Ref<Platform::GameObject> fullModel;
    Platform::Ref<Platform::GameObject> fracture;
    std::vector<Platform::Ref<Platform::Rigidbody>> fractures;
    float scaleDuration;
    Platform::Easing scaleEase;
    float explosionForce;
    float explosionUpwardModifier;
    bool broken = false;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
