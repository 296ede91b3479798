// Loads normal levels behind the loading curtain: raises it, unloads the previous board, frees memory, reloads the
// game scene, copies the level's template at the world origin, reports the level as loaded (which moves the game
// to ready) and lowers the curtain.
#pragma once

#include <memory>

#include "flow/ILevelController.h"
#include "flow/ILoadingApperable.h"
#include "flow/LevelData.h"
#include "flow/LoadingType.h"
#include "platform/async/Routine.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Systems {

class DefaultLevelController : public Platform::Component, public ILevelController, public ILoadingApperable {
public:
    // The first load of a run does not raise the curtain: the opening screen covers it.
    static constexpr bool USE_FIRSTOPEN = true;

    // `level` must be a LevelData; another kind is refused with an error. A load still under way is cancelled
    // first and its board removed: the level asked for last is the one that loads.
    void LoadLevel(std::shared_ptr<ILevel> level, ILevelController* previousLevelController) override;

    // The board copy of the level this controller loaded last, or none.
    Platform::GameObject* InstantiatedLevel() const { return instantiatedLevel.Get(); }
    std::shared_ptr<LevelData> CurrentLevel() const { return currentLevel; }

    // Destroys the spawned board and returns every pooled in-game object.
    void UnloadLevel();

    Platform::Routine AppearLoadingWindow(TrailKnot::UIs::LoadingWindow* loadingWindow,
                                          LoadingType loadingType) override;
    Platform::Routine DisappearLoadingWindow(TrailKnot::UIs::LoadingWindow* loadingWindow,
                                             LoadingType loadingType) override;

    // The run's opening has been covered by something else (the opening screen over the start-up's scene load),
    // so every level load from now on raises the curtain. Each run (engine) starts with the skip again.
    static void EndSessionFirstOpen() { SessionFirstOpen() = false; }

private:
    static bool& SessionFirstOpen();

    Platform::Routine LoadLevelRoutine(LoadingType loadingType, DefaultLevelController* previous);
    void OnSceneLevelLoaded();
    Platform::Routine AfterLoadRoutine();

    std::shared_ptr<LevelData> currentLevel;
    Platform::Ref<Platform::GameObject> instantiatedLevel;
    Platform::RoutineHandle loadRoutine;
    bool isLoading = false;  // from LoadLevel until the level has been reported as loaded
    int loadNumber = 0;      // tells the scene load of a cancelled level load from the current one
};

}  // namespace OrcaWorks::Systems
