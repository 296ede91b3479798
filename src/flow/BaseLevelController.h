// Base of the level controllers: loads one kind of level (T, the level asset class) behind the loading curtain.
// A load raises the curtain, has the previous controller unload its level, frees memory, reloads the level's
// scene, loads the level's assets, reports the level as loaded (which moves the game to ready) and lowers the
// curtain.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "flow/ILevelController.h"
#include "flow/ILevelSystem.h"
#include "flow/ILoadingApperable.h"
#include "flow/ISceneSystem.h"
#include "flow/LevelSystem.h"
#include "flow/LoadingCurtain.h"
#include "flow/LoadingType.h"
#include "flow/SceneReference.h"
#include "flow/SceneSystem.h"
#include "framework/Orca.h"
#include "platform/async/Routine.h"
#include "platform/async/Wait.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineModule.h"
#include "platform/log/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/objects/TypeName.h"
#include "services/AppSystem.h"
#include "ui/LoadingWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::Systems {

template <typename T>
class BaseLevelController : public Platform::Component, public ILoadingApperable, public ILevelController {
    static_assert(std::is_base_of_v<ILevel, T>, "a level controller loads level assets");

public:
    // The first load of a run of each kind of level does not raise the curtain: the opening screen covers it.
    static constexpr bool USE_FIRSTOPEN = true;

    // `level` must be a T; another kind is refused with an error. A load still under way is given up first,
    // together with what it may have made: the level asked for last is the one that loads.
    void LoadLevel(std::shared_ptr<ILevel> level, ILevelController* previousLevelController) override {
        auto data = std::dynamic_pointer_cast<T>(level);
        if (!data) {
            Platform::Log::Error(Platform::ShortTypeName(typeid(*this)) + " can only load a " +
                                 Platform::ShortTypeName<T>() + " level.");
            return;
        }
        // One load at a time, or two boards would end up in the scene, both taking taps.
        if (isLoading) {
            StopRoutine(loadRoutine);
            StartRoutine(UnLoadLevelAssetsAndConfiguration());
        }
        currentLevel = std::move(data);
        isLoading = true;
        ++loadNumber;
        LoadingType loadingType = LoadingType::InOnly;
        if (USE_FIRSTOPEN && sessionFirstOpen()) {
            sessionFirstOpen() = false;
            loadingType = LoadingType::None;
        }
        loadRoutine =
            StartRoutine(LoadLevelRoutine(loadingType, Platform::Ref<ILevelController>(previousLevelController)));
    }

    Platform::Routine LoadLevelAssetsAndConfiguration() override { co_await Platform::Wait::NextFrame(); }
    Platform::Routine UnLoadLevelAssetsAndConfiguration() override { co_await Platform::Wait::NextFrame(); }

    Platform::Routine AppearLoadingWindow(TrailKnot::UIs::LoadingWindow* loadingWindow,
                                          LoadingType loadingType) override {
        return LoadingCurtain::Raise(loadingWindow, loadingType);
    }
    Platform::Routine DisappearLoadingWindow(TrailKnot::UIs::LoadingWindow* loadingWindow,
                                             LoadingType loadingType) override {
        return LoadingCurtain::Lower(loadingWindow, loadingType);
    }

    // The scene the level is played in: the first game scene; none (the active scene) without one.
    virtual Systems::SceneReference SceneReference() {
        ISceneSystem* scenes = sceneSystem();
        return scenes != nullptr && !scenes->GameScenes().empty() ? scenes->GameScenes().front()
                                                                  : Systems::SceneReference();
    }

    // The level being loaded or played; none before the first load.
    const std::shared_ptr<T>& CurrentLevel() const { return currentLevel; }

    // The run's opening has been covered by something else (the opening screen over the start-up's scene load),
    // so every load of this kind of level from now on raises the curtain. Each run (engine) starts afresh.
    static void EndSessionFirstOpen() { sessionFirstOpen() = false; }

protected:
    // Called when the controller's object is created.
    virtual void Initialize() {}
    void OnCreated() override { Initialize(); }

    // Only a scene system the game set up has game scenes; none is made here.
    ISceneSystem* sceneSystem() {
        if (!_sceneSystem && Orca::IsRegistered<SceneSystem>()) _sceneSystem = Orca::GetSystem<SceneSystem>();
        return _sceneSystem.Get();
    }
    ILevelSystem* levelSystem() {
        if (!_levelSystem) _levelSystem = Orca::GetSystem<LevelSystem>();
        return _levelSystem.Get();
    }

    std::shared_ptr<T> currentLevel;

private:
    // One flag per kind of level and per run: it lives with the engine.
    struct SessionOpenState : Platform::EngineModule {
        bool sessionFirstOpen = true;
    };
    static bool& sessionFirstOpen() {
        return Platform::Engine::Current().GetModule<SessionOpenState>().sessionFirstOpen;
    }

    Platform::Routine LoadLevelRoutine(LoadingType loadingType, Platform::Ref<ILevelController> previous) {
        // The curtain is made only for a load that raises it, so a run without one (a replay started in the
        // level) asks for no window it does not show.
        if (loadingType != LoadingType::None) co_await AppearLoadingWindow(LoadingCurtain::Get(), loadingType);
        if (ILevelController* unloading = previous.Get()) co_await unloading->UnLoadLevelAssetsAndConfiguration();
        if (auto* app = Orca::GetSystem<AppSystem>()) co_await app->CleanMemory();
        if (ILevelSystem* levels = levelSystem()) levels->LevelUnLoaded();
        co_await Platform::Wait::NextFrame();
        ISceneSystem* scenes = sceneSystem();
        const Systems::SceneReference scene = SceneReference();
        if (scenes == nullptr || scene.ScenePath().empty()) {
            OnSceneLevelLoaded();  // no scene to reload: the level goes into the active scene
            co_return;
        }
        Platform::Ref<BaseLevelController> self(this);
        scenes->LoadScene(scene, 0, LoadingType::None, [self, load = loadNumber] {
            BaseLevelController* controller = self.Get();
            if (controller != nullptr && controller->loadNumber == load) controller->OnSceneLevelLoaded();
        });
    }

    void OnSceneLevelLoaded() { loadRoutine = StartRoutine(AfterLoadRoutine()); }

    Platform::Routine AfterLoadRoutine() {
        co_await LoadLevelAssetsAndConfiguration();
        isLoading = false;
        if (ILevelSystem* levels = levelSystem()) levels->LevelLoaded(currentLevel, {});
        auto* windows = Orca::GetSystem<UI::WindowSystem>();
        if (TrailKnot::UIs::LoadingWindow* curtain =
                windows != nullptr ? windows->Get<TrailKnot::UIs::LoadingWindow>() : nullptr)
            StartRoutine(DisappearLoadingWindow(curtain, LoadingType::OutOnly));
    }

    Platform::Ref<SceneSystem> _sceneSystem;
    Platform::Ref<LevelSystem> _levelSystem;
    Platform::RoutineHandle loadRoutine;
    bool isLoading = false;  // from LoadLevel until the level has been reported as loaded
    int loadNumber = 0;      // tells the scene load of a given-up level load from the current one
};

}  // namespace OrcaWorks::Systems
