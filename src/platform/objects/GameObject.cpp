/*
 * Builds the scene tree and carries activity changes and destruction through it. An object is
 * owned by shared pointer, in its parent's child list or, for a root, in its scene's root list,
 * and the plain parent and scene pointers lead back to that owner. Activation, attachment and
 * re-parenting all end in a refresh that lets components run their hooks. Destruction marks the
 * object pending, runs hooks from the top down, marks it destroyed, and only then unlinks it from
 * its owner.
 */
#include "platform/objects/GameObject.h"

#include <algorithm>

#include "platform/engine/DrawnChanges.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Scene.h"

namespace OrcaWorks::Platform {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Scene* scene) {
    Scene& target = scene != nullptr ? *scene : Engine::Current().Scenes().GetActiveScene();
    std::shared_ptr<GameObject> object(new GameObject(name));
    object->scene = &target;
    target.roots.push_back(object);
    return object.get();
}

GameObject* GameObject::CreateChild(const std::string& name, GameObject& parent) {
    std::shared_ptr<GameObject> object(new GameObject(name));
    object->parent = &parent;
    parent.children.push_back(object);
    return object.get();
}

// Only a root carries a scene pointer, so the walk climbs to the root first; a child's own pointer
// stays null.
Scene* GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->parent != nullptr) root = root->parent;
    return root->scene;
}

bool GameObject::IsActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent)
        if (!o->activeSelf) return false;
    // Tests finished destruction, not a pending request: an object waiting for the end of the
    // frame still counts as active.
    return !IsDestroyed();
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    // The flag is already changed here, because the refresh derives activity from it. Children
    // keep their own flags, so a child switched off itself stays off when its parent returns.
    RefreshSubtreeActivity();
}

void GameObject::RefreshSubtreeActivity() {
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < components.size(); ++i) {
        // The copied pointer keeps the component alive even if its hook makes the vector
        // reallocate or drop it.
        const std::shared_ptr<Component> c = components[i];
        c->RefreshActivity();
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::shared_ptr<GameObject> child = children[i];
        child->RefreshSubtreeActivity();
    }
}

void GameObject::Attach(const std::shared_ptr<Component>& component) {
    component->gameObject = this;
    components.push_back(component);
    Engine::Current().RegisterComponent(component);
    // Comes last because hooks may run inside it, and they need the owner pointer set above.
    component->RefreshActivity();
}

GameObject* GameObject::Find(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& child : children) {
        if (child->IsDestroyPending() || child->name != head) continue;
        if (slash == std::string::npos) return child.get();
        // For "a/b", head is "a" and the child searches for "b". If that fails the loop goes on,
        // so a second child named "a" is tried too.
        if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void GameObject::Destroy() {
    if (IsDestroyPending()) return;
    MarkDestroyPending();
    Engine::Current().ScheduleDestroy(shared_from_this());
}

void GameObject::DestroyImmediate() {
    if (IsDestroyed()) return;
    // Detaching erases the owner's pointer, which may be the last one; this copy keeps the object
    // valid until the function returns.
    const std::shared_ptr<Object> keepAlive = shared_from_this();
    RunDestroy();
    DetachFromOwner();
}

void GameObject::RunDestroy() {
    if (IsDestroyed()) return;
    MarkDestroyPending();
    // The object's own components go first, while its children still exist for them to reach.
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::shared_ptr<Component> c = components[i];
        c->RunDestroy();
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::shared_ptr<GameObject> child = children[i];
        child->RunDestroy();
    }
    // Set after all hooks, so references to this object still resolve while they run.
    MarkDestroyed();
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == component; });
    if (it == components.end()) return;
    const std::shared_ptr<Component> keepAlive = *it;
    keepAlive->RunDestroy();
    // Erased by value, since the destroy hook may have changed the vector and made the iterator
    // invalid.
    std::erase(components, keepAlive);
}

std::shared_ptr<GameObject> GameObject::DetachFromOwner() {
    std::vector<std::shared_ptr<GameObject>>& list = parent != nullptr ? parent->children : scene->roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == this; });
    if (it == list.end()) return nullptr;
    std::shared_ptr<GameObject> self = *it;
    list.erase(it);
    parent = nullptr;
    scene = nullptr;
    transform.InvalidateWorld();
    return self;
}

void GameObject::Reparent(GameObject* newParent, Scene* newScene) {
    // Read before detaching, which clears both owner links; it is the fallback when neither a
    // parent nor a scene is given.
    Scene* oldScene = GetScene();
    std::shared_ptr<GameObject> self = DetachFromOwner();
    if (!self) return;
    Engine::Current().Scenes().NoteHierarchyChanged();
    DrawnChanges::Note();  // conservative: a screen's object may come to hold a renderer
    if (newParent != nullptr) {
        parent = newParent;
        newParent->children.push_back(self);
    } else {
        scene = newScene != nullptr ? newScene : oldScene;
        scene->roots.push_back(self);
    }
    // The new ancestors may differ in activity from the old ones, so the whole subtree is brought
    // up to date.
    RefreshSubtreeActivity();
}

void GameObject::DontDestroyOnLoad() {
    if (parent != nullptr) return;  // only root objects can be kept
    Reparent(nullptr, &Engine::Current().Scenes().GetPersistentScene());
}

}  // namespace OrcaWorks::Platform
