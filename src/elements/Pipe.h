// A pipe standing on a cell of its own: each time the cell in front of its mouth is vacated it pushes the next
// queued character out onto it; once empty it disappears and frees its own cell for routes.
#pragma once

#include <vector>

#include "elements/LevelElementBase.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/rendering/TextLabel3D.h"
#include "platform/tween/AnimationCurve.h"

namespace OrcaWorks::TrailKnot::LevelElements {

// What a pipe template sets.
struct PipeParts {
    std::vector<int> characterTypes;  // front first; each a valid character type
    Platform::Ref<Platform::TextLabel3D> countText;
    Platform::Ref<Platform::GameObject> spawnPoint;  // the mouth
    float scaleDuration = 0.5f;  // one release: the pop-in delay of the new character and the pumping
    Platform::AnimationCurve scaleUpEase = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Platform::Ref<Platform::GameObject> turnParent;                    // the pivot that sets the facing
    Platform::Ref<Platform::SkinnedMeshRenderer> skinnedMeshRenderer;  // the body; blend shape 0 pumps
};

// The cell the pipe stands on keeps it in its `pipe` slot and forwards vacated neighbours to it while the cell
// holds no character. The element's character and active flag are not used.
class Pipe : public LevelElementBase {
public:
    static constexpr float SPAWN_RAY_LENGTH = 1.5f;
    static constexpr int PUMP_BLEND_SHAPE = 0;
    static constexpr float PUMP_FULL_WEIGHT = 100.0f;

    explicit Pipe(PipeParts parts = {});

    const std::vector<int>& CharacterTypes() const { return characterTypes; }
    // The cell straight below the mouth, searched once; null for good when there is none (the pipe then never
    // releases).
    Grids::GridElement* GetSpawnGridElement();
    Grids::GridElement* GetParentGridElement() const { return parentGridElement.Get(); }

    // The spawn cell was vacated: the next character pops in there after `scaleDuration` while the body pumps;
    // the count drops, and an empty pipe frees its cell and goes, when the pumping ends. Other cells, an empty
    // queue and a spawn cell that is already filled again are ignored. A release during the pumping of the
    // previous one takes over its ending.
    void NeigborDestroyAction(Grids::GridElement* vacated) override;

    // Facings for building levels.
    void TurnUp();
    void TurnDown();
    void TurnRigth();
    void TurnLeft();

protected:
    void OnCreated() override;
    // The spawn cell is searched here (or at an earlier first signal) rather than at creation: cells made after
    // the pipe in the level's tree only take part in ray casts once they are enabled.
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void SetText();
    void SetFacing(float yawDegrees);
    void OnPumpComplete();
    // The body wears the colour of the character it releases next, so what is queued can be read on the board.
    void ShowNextColour();

    std::vector<int> characterTypes;
    Platform::Ref<Platform::TextLabel3D> countText;
    Platform::Ref<Grids::GridElement> spawnGridElement;
    bool spawnSearched = false;
    Platform::Ref<Platform::GameObject> spawnPoint;
    float scaleDuration;
    Platform::AnimationCurve scaleUpEase;
    Platform::Ref<Platform::GameObject> turnParent;
    Platform::Ref<Platform::SkinnedMeshRenderer> skinnedMeshRenderer;
    Platform::Ref<Grids::GridElement> parentGridElement;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
