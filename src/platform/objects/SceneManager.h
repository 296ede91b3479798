// The set of loaded scenes, the active one, scene builders by path, and load/unload notifications.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/objects/Scene.h"

namespace OrcaWorks::Platform {

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using SceneListener = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    // The scene that new root objects go to when none is named.
    Scene& GetActiveScene();
    void SetActiveScene(Scene& scene);
    // Creates an empty, loaded scene.
    Scene& CreateScene(const std::string& name, const std::string& path = "");

    // A "scene of the build": a builder that fills a fresh scene, registered under a path.
    void RegisterSceneBuilder(const std::string& path, SceneBuilder builder);
    bool HasSceneBuilder(const std::string& path) const;
    // The paths of the scenes of the build, in path order.
    std::vector<std::string> SceneBuilderPaths() const;
    // Loads the registered scene additively (a new instance every call) and notifies the load listeners;
    // null, with an error logged, when no builder has that path.
    Scene* LoadScene(const std::string& path);
    // Destroys the scene's objects (not those kept across loads) and notifies the unload listeners.
    void UnloadScene(Scene& scene);

    std::vector<Scene*> GetLoadedScenes() const;
    // The loaded scenes that can be unloaded: all but the one that keeps objects across loads.
    std::size_t LoadedSceneCount() const;
    // The scene's place in the order searches visit scenes (creation order); past the end when not managed here.
    std::size_t IndexOf(const Scene& scene) const;
    // Changes whenever objects are re-parented or reordered among their siblings, which can change the order of
    // a search; creating and destroying objects never reorders the others.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion; }
    void NoteHierarchyChanged() { ++hierarchyVersion; }
    Scene* FindSceneByPath(const std::string& path) const;
    // The scene that keeps objects alive across loads; created on first use.
    Scene& GetPersistentScene();

    int AddSceneLoadedListener(SceneListener listener);
    int AddSceneUnloadedListener(SceneListener listener);
    void RemoveListener(int id);

    // Destroys every scene; used at shutdown and by engine resets.
    void DestroyAll();

    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& scene : scenes)
            if (T* found = scene->template FindComponent<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& scene : scenes)
            for (const auto& root : scene->GetRootObjects())
                if (!root->IsDestroyPending()) root->template GetComponentsInChildren<T>(found, includeInactive);
        return found;
    }
    // Calls `visit` on every object active in the hierarchy, in the order of FindComponents (scene order, then
    // depth-first); the subtree of an inactive object is passed over whole.
    template <typename Visit>
    void VisitActiveObjects(Visit&& visit) const {
        for (const auto& scene : scenes)
            for (const auto& root : scene->GetRootObjects())
                if (!root->IsDestroyPending()) VisitActiveSubtree(*root, visit);
    }
    // First active object with the tag, in scene and depth-first order.
    GameObject* FindWithTag(const std::string& tag) const;

private:
    template <typename Visit>
    static void VisitActiveSubtree(const GameObject& object, Visit& visit) {
        // Its parents are active: it is active in the hierarchy when it is active itself and not destroyed.
        if (!object.IsActiveSelf() || object.IsDestroyed()) return;
        visit(object);
        for (const auto& child : object.GetChildren()) VisitActiveSubtree(*child, visit);
    }
    void Notify(const std::vector<std::pair<int, SceneListener>>& listeners, Scene& scene);

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    Scene* persistentScene = nullptr;
    std::map<std::string, SceneBuilder> builders;
    std::vector<std::pair<int, SceneListener>> loadedListeners;
    std::vector<std::pair<int, SceneListener>> unloadedListeners;
    int nextListenerId = 1;
    std::uint64_t hierarchyVersion = 0;
};

}  // namespace OrcaWorks::Platform
