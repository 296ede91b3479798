/*
 * Keeps the list of scenes, builds new ones from registered builder functions, and tells listeners
 * when one is loaded or unloaded. Loading looks up a builder by path, creates an empty scene, lets
 * the builder fill it and then notifies; unloading destroys the objects, picks another active
 * scene if needed, notifies and finally frees the scene. The persistent scene sits in the same
 * list but is created on first use and refuses to be unloaded.
 */
#include "platform/objects/SceneManager.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace OrcaWorks::Platform {

namespace {
constexpr const char* PERSISTENT_SCENE_NAME = "DontDestroyOnLoad";
}

SceneManager::SceneManager() { activeScene = &CreateScene("Main", "Main"); }

SceneManager::~SceneManager() = default;

Scene& SceneManager::GetActiveScene() { return *activeScene; }

void SceneManager::SetActiveScene(Scene& scene) { activeScene = &scene; }

Scene& SceneManager::CreateScene(const std::string& name, const std::string& path) {
    // Scenes are held by pointer, so references to them survive growth of the list. Creating one
    // neither activates it nor notifies listeners.
    scenes.push_back(std::make_unique<Scene>(name, path.empty() ? name : path));
    return *scenes.back();
}

void SceneManager::RegisterSceneBuilder(const std::string& path, SceneBuilder builder) {
    builders[path] = std::move(builder);
}

bool SceneManager::HasSceneBuilder(const std::string& path) const { return builders.count(path) != 0; }

std::vector<std::string> SceneManager::SceneBuilderPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : builders) paths.push_back(path);
    return paths;
}

// Each call makes a new scene, even for a path that is already loaded, and leaves the active scene
// as it was.
Scene* SceneManager::LoadScene(const std::string& path) {
    auto it = builders.find(path);
    if (it == builders.end()) {
        Log::Error(
            Log::Format("Scene '{0}' couldn't be loaded because it has not been added to the build settings.", path));
        return nullptr;
    }
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // "levels/Town.scene" is cut to "Town.scene" and then to "Town". A bare ".scene" has exactly 6
    // characters and is kept, so the name never becomes empty here.
    if (name.size() > 6 && name.ends_with(".scene")) name.resize(name.size() - 6);
    Scene& scene = CreateScene(name, path);
    const SceneBuilder builder = it->second;  // a builder may register others while it runs
    builder(scene);
    Notify(loadedListeners, scene);
    return &scene;
}

void SceneManager::UnloadScene(Scene& scene) {
    if (&scene == persistentScene) return;
    scene.DestroyAll();
    if (activeScene == &scene) {
        // The persistent scene is passed over, so objects created without a scene don't end up
        // outliving later unloads.
        auto other = std::find_if(scenes.begin(), scenes.end(),
                                  [&](const auto& s) { return s.get() != &scene && s.get() != persistentScene; });
        activeScene = other != scenes.end() ? other->get() : nullptr;
    }
    // Runs before the erase, so listeners receive a valid scene that is already emptied and
    // reports itself as not loaded.
    Notify(unloadedListeners, scene);
    std::erase_if(scenes, [&](const auto& s) { return s.get() == &scene; });
    if (activeScene == nullptr) activeScene = &CreateScene("Main", "Main");
}

std::vector<Scene*> SceneManager::GetLoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& s : scenes)
        if (s->IsLoaded()) loaded.push_back(s.get());
    return loaded;
}

// Leaves out the persistent scene, which GetLoadedScenes includes: with "Main" and the persistent
// scene present, this gives 1 and the list holds 2.
std::size_t SceneManager::LoadedSceneCount() const {
    return static_cast<std::size_t>(std::count_if(
        scenes.begin(), scenes.end(), [this](const auto& s) { return s->IsLoaded() && s.get() != persistentScene; }));
}

// Gives the list size when the scene isn't found, so callers must compare before using it as an
// index.
std::size_t SceneManager::IndexOf(const Scene& scene) const {
    std::size_t index = 0;
    while (index < scenes.size() && scenes[index].get() != &scene) ++index;
    return index;
}

Scene* SceneManager::FindSceneByPath(const std::string& path) const {
    for (const auto& s : scenes)
        if (s->GetPath() == path && s->IsLoaded()) return s.get();
    return nullptr;
}

Scene& SceneManager::GetPersistentScene() {
    if (persistentScene == nullptr) persistentScene = &CreateScene(PERSISTENT_SCENE_NAME, PERSISTENT_SCENE_NAME);
    return *persistentScene;
}

int SceneManager::AddSceneLoadedListener(SceneListener listener) {
    loadedListeners.emplace_back(nextListenerId, std::move(listener));
    // Both lists draw ids from one counter, so an id is unique across them and RemoveListener
    // needs no hint about which list holds it.
    return nextListenerId++;
}

int SceneManager::AddSceneUnloadedListener(SceneListener listener) {
    unloadedListeners.emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

void SceneManager::RemoveListener(int id) {
    std::erase_if(loadedListeners, [id](const auto& l) { return l.first == id; });
    std::erase_if(unloadedListeners, [id](const auto& l) { return l.first == id; });
}

void SceneManager::Notify(const std::vector<std::pair<int, SceneListener>>& listeners, Scene& scene) {
    // A listener removed by an earlier one during this round is still called once more.
    const auto copy = listeners;  // NOLINT(performance-unnecessary-copy-initialization): a listener may change the list
    for (const auto& [id, listener] : copy) listener(scene);
}

GameObject* SceneManager::FindWithTag(const std::string& tag) const {
    for (const auto& scene : scenes) {
        std::vector<Transform*> stack;
        // Pushed in reverse so the first root is popped first. With roots A and B, A and its whole
        // subtree are searched before B.
        for (auto it = scene->GetRootObjects().rbegin(); it != scene->GetRootObjects().rend(); ++it)
            stack.push_back(&(*it)->GetTransform());
        while (!stack.empty()) {
            GameObject& o = stack.back()->GetGameObject();
            stack.pop_back();
            // Skipping here also skips the children, which are pushed only further down.
            if (!o.IsActiveInHierarchy() || o.IsDestroyPending()) continue;
            if (o.CompareTag(tag)) return &o;
            const auto& children = o.GetChildren();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->GetTransform());
        }
    }
    return nullptr;
}

void SceneManager::DestroyAll() {
    // Scenes may be created by destroy hooks; repeat until none has objects left.
    for (int pass = 0; pass < 8; ++pass) {
        bool any = false;
        // Indexed with the size read anew, because a hook that creates a scene can reallocate the
        // list.
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            if (!scenes[i]->GetRootObjects().empty()) any = true;
            scenes[i]->DestroyAll();
        }
        if (!any) break;
    }
}

}  // namespace OrcaWorks::Platform
