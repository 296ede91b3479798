// Copies a level's board template at the world origin, into the active scene (the game scene), and removes it.
#pragma once

#include "flow/LevelDataSpawnController.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Systems {

// It must outlive the game scene, which is unloaded and loaded again on every level load: the level controllers
// find it once and keep it.
class LevelSpawnManager : public LevelDataSpawnController {
public:
    // A level without a board template spawns nothing.
    void Spawn(const LevelData& data) override;
    void Despawn() override;

    // The board copy made last, or none.
    Platform::GameObject* InstantiatedLevel() const { return instantiatedLevel.Get(); }

private:
    Platform::Ref<Platform::GameObject> instantiatedLevel;
};

}  // namespace OrcaWorks::Systems
