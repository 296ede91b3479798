// Loads normal levels: the board comes from the spawn managers once the game scene is in, and goes again
// (with every pooled in-game object) before the next level's scene loads.
#pragma once

#include <vector>

#include "flow/BaseLevelController.h"
#include "flow/LevelData.h"
#include "flow/LevelDataSpawnController.h"
#include "platform/async/Routine.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Systems {

class DefaultLevelController : public BaseLevelController<LevelData> {
public:
    // Each spawn manager in turn spawns the level, then a frame passes.
    Platform::Routine LoadLevelAssetsAndConfiguration() override;
    // Each spawn manager despawns, every pooled in-game object returns, then a frame passes.
    Platform::Routine UnLoadLevelAssetsAndConfiguration() override;

private:
    // Every active LevelDataSpawnController in the loaded scenes, found on first use and kept for the run: they
    // live outside the game scene, which is made afresh on every load.
    const std::vector<Platform::Ref<LevelDataSpawnController>>& spawnControllers();

    std::vector<Platform::Ref<LevelDataSpawnController>> _spawnControllers;
    bool spawnControllersFound = false;
};

}  // namespace OrcaWorks::Systems
