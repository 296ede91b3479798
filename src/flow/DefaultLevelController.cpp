#include "flow/DefaultLevelController.h"

#include <optional>

#include "flow/LevelSystem.h"
#include "flow/LoadingCurtain.h"
#include "flow/SceneSystem.h"
#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/Template.h"
#include "services/AppSystem.h"
#include "services/GamePlayPoolSystem.h"
#include "ui/LoadingWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::Systems {

using TrailKnot::UIs::LoadingWindow;

namespace {
// One flag per run: it lives with the engine.
struct SessionOpenState : Platform::EngineModule {
    bool firstOpen = true;
};
}  // namespace

bool& DefaultLevelController::SessionFirstOpen() {
    return Platform::Engine::Current().GetModule<SessionOpenState>().firstOpen;
}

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
    ++loadNumber;
    LoadingType loadingType = LoadingType::InOnly;
    if (USE_FIRSTOPEN && SessionFirstOpen()) {
        SessionFirstOpen() = false;
        loadingType = LoadingType::None;
    }
    loadRoutine =
        StartRoutine(LoadLevelRoutine(loadingType, dynamic_cast<DefaultLevelController*>(previousLevelController)));
}

void DefaultLevelController::UnloadLevel() {
    if (Platform::GameObject* board = instantiatedLevel.Get()) board->DestroyImmediate();
    instantiatedLevel.Reset();
    if (auto* pools = Orca::GetSystem<GamePlayPoolSystem>()) pools->DespawnAll();
}

Platform::Routine DefaultLevelController::AppearLoadingWindow(LoadingWindow* loadingWindow, LoadingType loadingType) {
    return LoadingCurtain::Raise(loadingWindow, loadingType);
}

Platform::Routine DefaultLevelController::DisappearLoadingWindow(LoadingWindow* loadingWindow,
                                                                 LoadingType loadingType) {
    return LoadingCurtain::Lower(loadingWindow, loadingType);
}

Platform::Routine DefaultLevelController::LoadLevelRoutine(LoadingType loadingType, DefaultLevelController* previous) {
    // The curtain is made only for a load that raises it, so a run without one (a replay started in the level)
    // asks for no window it does not show.
    if (loadingType != LoadingType::None) co_await AppearLoadingWindow(LoadingCurtain::Get(), loadingType);
    if (previous != nullptr) {
        previous->UnloadLevel();
        co_await Platform::Wait::NextFrame();
    }
    if (auto* app = Orca::GetSystem<AppSystem>()) co_await app->CleanMemory();
    if (auto* levels = Orca::GetSystem<LevelSystem>()) levels->LevelUnLoaded();
    co_await Platform::Wait::NextFrame();
    // Only a scene system the game set up has game scenes; none is made here.
    auto* scenes = Orca::IsRegistered<SceneSystem>() ? Orca::GetSystem<SceneSystem>() : nullptr;
    if (scenes == nullptr || scenes->GameScenes().empty()) {
        OnSceneLevelLoaded();  // no game scene to reload: the board goes into the active scene
        co_return;
    }
    Platform::Ref<DefaultLevelController> self(this);
    scenes->LoadScene(scenes->GameScenes().front(), 0, LoadingType::None, [self, load = loadNumber] {
        DefaultLevelController* controller = self.Get();
        if (controller != nullptr && controller->loadNumber == load) controller->OnSceneLevelLoaded();
    });
}

void DefaultLevelController::OnSceneLevelLoaded() { loadRoutine = StartRoutine(AfterLoadRoutine()); }

Platform::Routine DefaultLevelController::AfterLoadRoutine() {
    if (currentLevel->LevelTemplate) {
        instantiatedLevel = Platform::Instantiate(currentLevel->LevelTemplate, Platform::Vector3::Zero(),
                                                  Platform::Quaternion::Identity());
    }
    co_await Platform::Wait::NextFrame();
    isLoading = false;
    // Looked up again: systems are not held across frames.
    if (auto* levels = Orca::GetSystem<LevelSystem>()) levels->LevelLoaded(currentLevel, instantiatedLevel);
    auto* windows = Orca::GetSystem<UI::WindowSystem>();
    if (LoadingWindow* curtain = windows != nullptr ? windows->Get<LoadingWindow>() : nullptr)
        StartRoutine(DisappearLoadingWindow(curtain, LoadingType::OutOnly));
}

}  // namespace OrcaWorks::Systems
