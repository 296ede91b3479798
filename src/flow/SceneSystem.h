// Loads and unloads scenes next to the main scene in a fixed order, loads the permanent scenes at start, tells
// the event bus about every scene load and unload, and at the end of the first frame starts the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/ILoadingApperable.h"
#include "flow/ISceneSystem.h"
#include "flow/LoadingType.h"
#include "flow/SceneReference.h"
#include "framework/BaseSystem.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Systems {

// Scenes are named by their path in the build ("Scenes/Game.scene"); their name is the part after the last "/"
// and before the last ".".
class SceneSystem : public BaseSystem<SceneSystem>, public ISceneSystem, public ILoadingApperable {
public:
    static constexpr bool MAKE_LAST_ADDITIVE_SCENE_ACTIVE = true;

    // What the first frame's start-up does: load the level (straight into play); load the game scene and wait on
    // the main menu for the player to start the level (straight into play when no main menu could be made); or
    // nothing, when the caller loads the levels itself.
    enum class StartUp { LoadLevel, MainMenu, Caller };

    const std::vector<SceneReference>& GameScenes() const override { return gameScenes; }
    void SetGameScenes(std::vector<SceneReference> scenes) { gameScenes = std::move(scenes); }
    void SetPermanentScenes(std::vector<SceneReference> scenes) { permanentScenes = std::move(scenes); }
    void SetStartUp(StartUp value) { startUp = value; }
    // Names or paths of the scenes loaded through LoadScene, by order index.
    const std::vector<std::string>& ActiveScenes() const { return activeScenes; }

    void LoadScene(const std::string& sceneName, int sceneOrderIndex, LoadingType loadingType,
                   OnSceneLoaded onSceneLoaded = {}) override;
    // The first game scene at index 0, behind the curtain both ways.
    void LoadGameScene();
    bool IsSceneOpen(const std::string& sceneNameOrPath) const override;
    bool IsSceneValid(const std::string& sceneNameOrPath) const override;

    Platform::Routine AppearLoadingWindow(TrailKnot::UIs::LoadingWindow* loadingWindow,
                                          LoadingType loadingType) override;
    Platform::Routine DisappearLoadingWindow(TrailKnot::UIs::LoadingWindow* loadingWindow,
                                             LoadingType loadingType) override;

    void Initialize() override;
    void DeInitialize() override;

protected:
    void OnFirstFrame() override;

private:
    Platform::Routine LoadAdditiveSceneAsync(std::string sceneName, int sceneOrderIndex, OnSceneLoaded onSceneLoaded);
    Platform::Routine LoadAdditiveSceneAsyncWithLoading(std::string sceneName, int sceneOrderIndex,
                                                        LoadingType loadingType, OnSceneLoaded onSceneLoaded);
    Platform::Routine LateInitialize();
    void LoadPermanentScenes();
    void OnPlatformSceneLoaded(Platform::Scene& scene);
    void OnPlatformSceneUnloaded(Platform::Scene& scene);
    bool IsGameScene(const Platform::Scene& scene) const;
    // The build path of a scene named by path or by name; empty when the build has no such scene.
    static std::string BuildPathOf(const std::string& sceneNameOrPath);

    std::vector<SceneReference> permanentScenes;
    std::vector<SceneReference> gameScenes;
    std::vector<std::string> activeScenes;
    int loadsInFlight = 0;
    StartUp startUp = StartUp::LoadLevel;
    int loadedListener = 0;
    int unloadedListener = 0;
};

}  // namespace OrcaWorks::Systems
