// A node of a scene: name, tag, active flag, a transform, components and children that it owns.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/Object.h"
#include "platform/objects/Transform.h"

namespace OrcaWorks::Platform {

class Scene;

class GameObject : public Object {
public:
    // Creates an active root object in `scene` (the active scene when null) and returns it; the scene owns it.
    static GameObject* Create(const std::string& name, Scene* scene = nullptr);
    // Creates an active child of `parent`; the parent owns it.
    static GameObject* CreateChild(const std::string& name, GameObject& parent);

    ~GameObject() override;

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& GetTag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag == value; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene* GetScene() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const;
    // Activation runs enable and disable hooks through the subtree; deactivation also ends owned routines.
    void SetActive(bool value);

    // Attaches a new component; its OnCreated and OnEnabled run now when this object is active.
    // Null when the component destroyed itself while being created.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return component->IsDestroyed() ? nullptr : component.get();
    }

    // First component of type T on this object (destroyed ones are skipped).
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (!c->IsDestroyPending())
                if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    // Every component in the order they were added, those being destroyed included: for a walk that looks for
    // several types at once without a list per type.
    const std::vector<std::shared_ptr<Component>>& AllComponents() const { return components; }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (!c->IsDestroyPending())
                if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }
    // This object first, then children depth-first; inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) return;
        for (T* c : GetComponents<T>()) out.push_back(c);
        for (const auto& child : children) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parent)
            if (T* c = o->GetComponent<T>()) return c;
        return nullptr;
    }

    GameObject* GetParent() const { return parent; }
    const std::vector<std::shared_ptr<GameObject>>& GetChildren() const { return children; }
    // Direct child by name, or a path "a/b/c" of names.
    GameObject* Find(const std::string& path) const;

    // Destroy at the end of the frame / at once. Both run disable and destroy hooks through the subtree.
    void Destroy();
    void DestroyImmediate();

    // Keeps this root object alive across scene loads and unloads.
    void DontDestroyOnLoad();

private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class Engine;

    GameObject(std::string name);
    void Attach(const std::shared_ptr<Component>& component);
    void RefreshSubtreeActivity();
    void RunDestroy();
    void RemoveComponent(Component* component);
    // Moves ownership of this object under `newParent` (or to the root list of `newScene`).
    void Reparent(GameObject* newParent, Scene* newScene);
    std::shared_ptr<GameObject> DetachFromOwner();

    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    Transform transform;
    GameObject* parent = nullptr;  // the owner when not a root
    Scene* scene = nullptr;        // the owner when a root
    std::vector<std::shared_ptr<Component>> components;
    std::vector<std::shared_ptr<GameObject>> children;
};

// Shorthand used by game code to destroy whatever a reference points at.
inline void DestroyObject(GameObject* object) {
    if (object != nullptr) object->Destroy();
}

}  // namespace OrcaWorks::Platform
