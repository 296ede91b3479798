/*
 * Spawns and clears a level's board through spawn managers that are looked up once and kept. Each
 * entry is resolved again at use, so one whose object is gone is skipped. Both routines end with a
 * frame's wait, after their work is done.
 */
#include "flow/DefaultLevelController.h"

#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/engine/Engine.h"
#include "services/GamePlayPoolSystem.h"

namespace OrcaWorks::Systems {

Platform::Routine DefaultLevelController::LoadLevelAssetsAndConfiguration() {
    for (const auto& spawner : spawnControllers())
        if (LevelDataSpawnController* controller = spawner.Get()) controller->Spawn(*currentLevel);
    co_await Platform::Wait::NextFrame();
}

Platform::Routine DefaultLevelController::UnLoadLevelAssetsAndConfiguration() {
    for (const auto& spawner : spawnControllers())
        if (LevelDataSpawnController* controller = spawner.Get()) controller->Despawn();
    if (auto* pools = Orca::GetSystem<GamePlayPoolSystem>()) pools->DespawnAll();
    co_await Platform::Wait::NextFrame();
}

const std::vector<Platform::Ref<LevelDataSpawnController>>& DefaultLevelController::spawnControllers() {
    // The flag, not the list's size, marks the search as done: a search that finds nothing is not
    // repeated.
    if (!spawnControllersFound) {
        spawnControllersFound = true;
        for (LevelDataSpawnController* found :
             Platform::Engine::Current().Scenes().FindComponents<LevelDataSpawnController>())
            _spawnControllers.emplace_back(found);
    }
    return _spawnControllers;
}

}  // namespace OrcaWorks::Systems
