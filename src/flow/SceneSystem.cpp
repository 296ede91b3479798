/*
 * Loads scenes additively and keeps activeScenes, a list of names in load order, in which a load
 * at one index replaces that entry and those after it. Each load is a routine spread over several
 * frames, with or without the curtain, so callers learn of its end through the callback. Scene
 * events come separately, from the platform's own loaded and unloaded notices, so they do not
 * depend on a scene having come through LoadScene.
 */
#include "flow/SceneSystem.h"

#include <algorithm>

#include "flow/DefaultLevelController.h"
#include "flow/GameSceneLoadedEvent.h"
#include "flow/GameSceneUnloadedEvent.h"
#include "flow/LevelSystem.h"
#include "flow/LoadingCurtain.h"
#include "flow/SceneLoadedEvent.h"
#include "flow/SceneUnloadedEvent.h"
#include "framework/EventManager.h"
#include "platform/async/Wait.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "ui/MainMenuWindow.h"

namespace OrcaWorks::Systems {

using Platform::Engine;
using Platform::Routine;

namespace {
// Gives "Game" for "Scenes/Game.unity": the name starts at 7 and the dot is at 11, so 4 characters
// are taken. A dot in a folder name, as in "v1.2/Game", lies before the start and is ignored.
std::string SceneNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    return path.substr(start, dot == std::string::npos || dot < start ? std::string::npos : dot - start);
}

Platform::Scene* FindLoaded(const std::string& nameOrPath) {
    for (Platform::Scene* scene : Engine::Current().Scenes().GetLoadedScenes())
        if (scene->GetPath() == nameOrPath || scene->GetName() == nameOrPath) return scene;
    return nullptr;
}
}  // namespace

void SceneSystem::Initialize() {
    BaseSystem<SceneSystem>::Initialize();
    auto& scenes = Engine::Current().Scenes();
    loadedListener = scenes.AddSceneLoadedListener([this](Platform::Scene& s) { OnPlatformSceneLoaded(s); });
    unloadedListener = scenes.AddSceneUnloadedListener([this](Platform::Scene& s) { OnPlatformSceneUnloaded(s); });
}

// The listeners capture this system, so they must be removed before it goes away.
void SceneSystem::DeInitialize() {
    auto& scenes = Engine::Current().Scenes();
    scenes.RemoveListener(loadedListener);
    scenes.RemoveListener(unloadedListener);
    BaseSystem<SceneSystem>::DeInitialize();
}

void SceneSystem::OnFirstFrame() {
    LoadPermanentScenes();
    StartRoutine(LateInitialize());
}

void SceneSystem::LoadPermanentScenes() {
    for (const std::string& path : permanentScenes)
        if (!IsSceneOpen(path) && IsSceneValid(path)) Engine::Current().Scenes().LoadScene(path);
}

Routine SceneSystem::LateInitialize() {
    co_await Platform::Wait::EndOfFrame();
    if (startUp == StartUp::Caller) co_return;
    // Without a main menu (its template missing or broken, which its creation has logged) nothing would ever
    // start the level: it starts at once then, as a game without a menu does.
    if (startUp == StartUp::MainMenu && Engine::Current().Scenes().FindComponent<TrailKnot::UIs::MainMenuWindow>()) {
        // The opening screen covers this load, as it would cover the first level's.
        DefaultLevelController::EndSessionFirstOpen();
        // Brings in only the scene; no level is chosen or loaded on this path.
        if (!gameScenes.empty()) LoadScene(gameScenes.front(), 0, LoadingType::None);
        co_return;
    }
    if (auto* levels = Orca::GetSystem<LevelSystem>()) {
        levels->SetLevel();
        levels->SetLevelContoller();
        levels->LoadLevel();
    }
}

void SceneSystem::LoadScene(const std::string& sceneName, int sceneOrderIndex, LoadingType loadingType,
                            OnSceneLoaded onSceneLoaded) {
    if (loadingType != LoadingType::None) {
        StartRoutine(
            LoadAdditiveSceneAsyncWithLoading(sceneName, sceneOrderIndex, loadingType, std::move(onSceneLoaded)));
    } else {
        StartRoutine(LoadAdditiveSceneAsync(sceneName, sceneOrderIndex, std::move(onSceneLoaded)));
    }
}

void SceneSystem::LoadGameScene() {
    if (gameScenes.empty()) return;
    StartRoutine(LoadAdditiveSceneAsyncWithLoading(gameScenes.front(), 0, LoadingType::InAndOut, {}));
}

bool SceneSystem::IsSceneOpen(const std::string& sceneNameOrPath) const {
    return FindLoaded(sceneNameOrPath) != nullptr;
}

bool SceneSystem::IsSceneValid(const std::string& sceneNameOrPath) const {
    return !BuildPathOf(sceneNameOrPath).empty();
}

// Tries the text as a full path first, then as a bare scene name; an empty result means the build
// has no such scene, which is what IsSceneValid tests.
std::string SceneSystem::BuildPathOf(const std::string& sceneNameOrPath) {
    const auto& scenes = Engine::Current().Scenes();
    if (scenes.HasSceneBuilder(sceneNameOrPath)) return sceneNameOrPath;
    for (const std::string& path : scenes.SceneBuilderPaths())
        if (SceneNameOf(path) == sceneNameOrPath) return path;
    return "";
}

// The name and callback are taken by value because the routine outlives the call that started it.
// An invalid name ends it before anything is unloaded, and onSceneLoaded is then not called.
Routine SceneSystem::LoadAdditiveSceneAsync(std::string sceneName, int sceneOrderIndex, OnSceneLoaded onSceneLoaded) {
    if (!IsSceneValid(sceneName)) {
        Platform::Log::Warning(sceneName + " is not a valid scene!");
        co_return;
    }
    auto& scenes = Engine::Current().Scenes();
    const auto index = static_cast<std::size_t>(std::max(sceneOrderIndex, 0));
    if (index < activeScenes.size() && IsSceneOpen(activeScenes[index])) {
        // Goes from the last scene back, so erasing does not shift entries still to be visited:
        // with three scenes and index 1, entries 2 and 1 go and 0 stays. An index past the end
        // unloads nothing and the new scene is appended.
        for (std::size_t i = activeScenes.size(); i-- > index;) {
            if (Platform::Scene* open = FindLoaded(activeScenes[i])) scenes.UnloadScene(*open);
            activeScenes.erase(activeScenes.begin() + static_cast<std::ptrdiff_t>(i));
            co_await Platform::Wait::NextFrame();  // the unload completes over a frame
        }
    }
    // Counts this load before waiting, so loads that overlap see each other: with two under way,
    // the first to finish holds its callback until the count falls from 1 to 0.
    ++loadsInFlight;
    co_await Platform::Wait::NextFrame();  // the load completes over a frame
    Platform::Scene* loaded = scenes.LoadScene(BuildPathOf(sceneName));
    --loadsInFlight;
    activeScenes.push_back(sceneName);
    // Done before the callback, so what the callback spawns into the active scene lands in the new
    // one.
    if (MAKE_LAST_ADDITIVE_SCENE_ACTIVE && loaded != nullptr) scenes.SetActiveScene(*loaded);
    auto othersDone = Platform::Wait::Until([this] { return loadsInFlight == 0; });
    co_await othersDone;
    if (onSceneLoaded) onSceneLoaded();
}

Routine SceneSystem::LoadAdditiveSceneAsyncWithLoading(std::string sceneName, int sceneOrderIndex,
                                                       LoadingType loadingType, OnSceneLoaded onSceneLoaded) {
    co_await Platform::Wait::EndOfFrame();
    TrailKnot::UIs::LoadingWindow* curtain = LoadingCurtain::Get();
    co_await AppearLoadingWindow(curtain, loadingType);
    co_await LoadAdditiveSceneAsync(std::move(sceneName), sceneOrderIndex, std::move(onSceneLoaded));
    // Reached even when the scene name was invalid, since only the inner routine ends early, so
    // the curtain is still lowered where the type asks for it.
    co_await DisappearLoadingWindow(LoadingCurtain::Get(), loadingType);
}

Routine SceneSystem::AppearLoadingWindow(TrailKnot::UIs::LoadingWindow* loadingWindow, LoadingType loadingType) {
    return LoadingCurtain::Raise(loadingWindow, loadingType);
}

Routine SceneSystem::DisappearLoadingWindow(TrailKnot::UIs::LoadingWindow* loadingWindow, LoadingType loadingType) {
    return LoadingCurtain::Lower(loadingWindow, loadingType);
}

bool SceneSystem::IsGameScene(const Platform::Scene& scene) const {
    return std::any_of(gameScenes.begin(), gameScenes.end(),
                       [&](const SceneReference& game) { return game.ScenePath() == scene.GetPath(); });
}

void SceneSystem::OnPlatformSceneLoaded(Platform::Scene& scene) {
    // For a game scene, its own event goes out before the general one.
    if (IsGameScene(scene)) EventManager::Send(GameSceneLoadedEvent::Create(scene));
    EventManager::Send(SceneLoadedEvent::Create(scene));
}

void SceneSystem::OnPlatformSceneUnloaded(Platform::Scene& scene) {
    if (IsGameScene(scene)) EventManager::Send(GameSceneUnloadedEvent::Create(scene));
    EventManager::Send(SceneUnloadedEvent::Create(scene));
}

}  // namespace OrcaWorks::Systems
