#include "flow/DefaultLevelController.h"

#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/log/Log.h"
#include "platform/objects/Template.h"
#include "services/GamePlayPoolSystem.h"

namespace OrcaWorks::Systems {

void DefaultLevelController::LoadLevel(std::shared_ptr<ILevel> level, ILevelController* previousLevelController) {
    auto data = std::dynamic_pointer_cast<LevelData>(level);
    if (!data) {
        Platform::Log::Error("DefaultLevelController can only load a LevelData level.");
        return;
    }
    // One load at a time: a load still under way is given up together with the board it may have spawned,
    // or two boards would end up in the scene, both taking taps.
    if (isLoading) {
        StopRoutine(loadRoutine);
        UnloadLevel();
    }
    currentLevel = std::move(data);
    isLoading = true;
    loadRoutine = StartRoutine(LoadLevelRoutine(dynamic_cast<DefaultLevelController*>(previousLevelController)));
}

void DefaultLevelController::UnloadLevel() {
    if (Platform::GameObject* board = instantiatedLevel.Get()) board->DestroyImmediate();
    instantiatedLevel.Reset();
    if (auto* pools = Orca::GetSystem<GamePlayPoolSystem>()) pools->DespawnAll();
}

Platform::Routine DefaultLevelController::LoadLevelRoutine(DefaultLevelController* previous) {
    if (previous != nullptr) {
        previous->UnloadLevel();
        co_await Platform::Wait::NextFrame();
    }
    LevelSystem* levels = Orca::GetSystem<LevelSystem>();
    if (levels != nullptr) levels->LevelUnLoaded();
    if (currentLevel->LevelTemplate) {
        instantiatedLevel = Platform::Instantiate(currentLevel->LevelTemplate, Platform::Vector3::Zero(),
                                                  Platform::Quaternion::Identity());
    }
    co_await Platform::Wait::NextFrame();
    isLoading = false;
    // Looked up again: systems are not held across frames.
    if (auto* loadedLevels = Orca::GetSystem<LevelSystem>()) loadedLevels->LevelLoaded(currentLevel, instantiatedLevel);
}

}  // namespace OrcaWorks::Systems
