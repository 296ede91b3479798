// A loaded scene: an ordered list of root objects that it owns. Scenes are loaded and unloaded additively.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace OrcaWorks::Platform {

class GameObject;

class Scene {
public:
    Scene(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return name; }
    const std::string& GetPath() const { return path; }
    bool IsLoaded() const { return loaded; }
    const std::vector<std::shared_ptr<GameObject>>& GetRootObjects() const { return roots; }

    // First component of type T on an object of this scene, depth-first in root order.
    template <typename T>
    T* FindComponent(bool includeInactive) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    // Destroys every root object (disable and destroy hooks run).
    void DestroyAll();

    std::string name;
    std::string path;
    bool loaded = true;
    std::vector<std::shared_ptr<GameObject>> roots;
};

}  // namespace OrcaWorks::Platform

#include "platform/objects/GameObject.h"

namespace OrcaWorks::Platform {

template <typename T>
T* Scene::FindComponent(bool includeInactive) const {
    for (const auto& root : roots) {
        if (root->IsDestroyPending()) continue;
        if (T* found = root->template GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace OrcaWorks::Platform
