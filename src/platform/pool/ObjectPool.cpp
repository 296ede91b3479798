/*
 * Recycles the copies of one template. A spawn takes the most recently parked copy, resets its
 * placement and activates it, or instantiates a new one when none is left; a despawn deactivates
 * the copy and parks it under an inactive holder. The lists of spawned and available copies hold
 * weak references, so a copy destroyed elsewhere simply drops out. Hooks and listeners may destroy
 * the copy they are told about, which is why its state is checked again after they run.
 */
#include "platform/pool/ObjectPool.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/pool/IPoolable.h"
#include "platform/pool/PooledObject.h"

namespace OrcaWorks::Platform {

namespace {

// Roots can change scene only by passing through a parent that lives in the target scene, so a short-lived
// one there carries the object over.
void MoveToActiveSceneRoot(GameObject& object) {
    Scene& active = Engine::Current().Scenes().GetActiveScene();
    GameObject* carrier = GameObject::Create("", &active);
    object.GetTransform().SetParent(&carrier->GetTransform(), true);
    object.GetTransform().SetParent(nullptr, true);
    // The carrier goes only after the object has been detached, or the object would be destroyed
    // along with it.
    carrier->DestroyImmediate();
}

template <typename Fn>
void ForEachPoolable(GameObject& copy, Fn&& fn) {
    // The components are gathered before the first call, so the walk through the tree is over when
    // a notification changes it.
    std::vector<IPoolable*> found;
    copy.GetComponentsInChildren<IPoolable>(found, true);
    // Weak handles: a notification may destroy other components of the copy.
    std::vector<Ref<IPoolable>> handles(found.begin(), found.end());
    for (const Ref<IPoolable>& handle : handles)
        if (IPoolable* poolable = handle.Get()) fn(*poolable);
}

void NotifyListeners(const std::vector<std::pair<int, ObjectPool::Listener>>& listeners, GameObject& copy) {
    const auto current = listeners;  // NOLINT(performance-unnecessary-copy-initialization): a listener may change them
    // Holds the memory, so that IsDestroyed can still be asked after a listener has destroyed the
    // copy.
    const std::shared_ptr<Object> keepAlive = copy.shared_from_this();
    for (const auto& [id, listener] : current) {
        if (copy.IsDestroyed()) return;
        listener(copy);
    }
}

}  // namespace

ObjectPool::ObjectPool(Template sourceTemplate)
    : source(std::move(sourceTemplate)), building(source.GetName(), [original = source](GameObject& root) {
          original.Build(root);
          // Attached while the tree is still inactive, so the copy is marked before any of its hooks runs.
          auto* marker = root.AddComponent<PooledObject>(original);
          // TakeAvailable restores these values, so a reused copy doesn't keep the placement of
          // its last use.
          marker->builtPosition = root.GetTransform().LocalPosition();
          marker->builtRotation = root.GetTransform().LocalRotation();
          marker->builtScale = root.GetTransform().LocalScale();
      }) {}

bool ObjectPool::CanSpawn() const {
    if (source.IsValid()) return true;
    Log::Error("Spawn called with an empty template");
    return false;
}

GameObject* ObjectPool::Spawn(Transform* parent, bool worldPositionStays) {
    if (!CanSpawn()) return nullptr;
    if (GameObject* copy = TakeAvailable(parent, worldPositionStays)) return Activate(*copy);
    return Track(Instantiate(building, parent, worldPositionStays));
}

GameObject* ObjectPool::Spawn(Vector3 position, Quaternion rotation, Transform* parent) {
    if (!CanSpawn()) return nullptr;
    if (GameObject* copy = TakeAvailable(parent, false)) {
        // The world placement is set after the parent, because changing the parent with local
        // values kept would shift it, and before Activate, so the hooks see the final place.
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetRotation(rotation);
        return Activate(*copy);
    }
    return Track(Instantiate(building, position, rotation, parent));
}

GameObject* ObjectPool::TakeAvailable(Transform* parent, bool worldPositionStays) {
    // Entries whose object is gone or has lost its marker are dropped until a usable one turns up;
    // null tells Spawn to build a fresh copy.
    while (!available.empty()) {
        GameObject* copy = available.back().Get();
        available.pop_back();
        const PooledObject* marker = copy != nullptr ? copy->GetComponent<PooledObject>() : nullptr;
        if (marker == nullptr) continue;
        Transform& t = copy->GetTransform();
        // Under the holder, which never moves from the origin, local placement is world placement; this is
        // where a fresh copy starts before it is placed.
        t.SetLocalPosition(marker->builtPosition);
        t.SetLocalRotation(marker->builtRotation);
        t.SetLocalScale(marker->builtScale);
        if (parent != nullptr) {
            t.SetParent(parent, worldPositionStays);
        } else {
            MoveToActiveSceneRoot(*copy);
        }
        return copy;
    }
    return nullptr;
}

GameObject* ObjectPool::Activate(GameObject& copy) {
    // The copy is marked and listed before SetActive, so a hook that runs during activation can
    // already despawn it. The marker exists because TakeAvailable skips copies without one.
    copy.GetComponent<PooledObject>()->spawned = true;
    spawned.emplace_back(&copy);
    const std::shared_ptr<Object> keepAlive = copy.shared_from_this();
    copy.SetActive(true);
    // A hook may have destroyed the copy during activation; the caller then gets null and nobody
    // is notified.
    if (copy.IsDestroyed()) return nullptr;
    NotifySpawned(copy);
    return copy.IsDestroyed() ? nullptr : &copy;
}

// The counterpart of Activate for new copies: it lists the copy once Instantiate has returned,
// then notifies. A failed instantiation passes through as null.
GameObject* ObjectPool::Track(GameObject* fresh) {
    if (fresh == nullptr) return nullptr;
    spawned.emplace_back(fresh);
    const std::shared_ptr<Object> keepAlive = fresh->shared_from_this();
    NotifySpawned(*fresh);
    return fresh->IsDestroyed() ? nullptr : fresh;
}

bool ObjectPool::Despawn(GameObject& copy) {
    const auto entry =
        std::find_if(spawned.begin(), spawned.end(), [&](const Ref<GameObject>& r) { return r == &copy; });
    PooledObject* marker = copy.GetComponent<PooledObject>();
    // Refuses an object this pool has not spawned, one already despawned, and one that is about to
    // be destroyed.
    if (entry == spawned.end() || marker == nullptr || copy.IsDestroyPending()) return false;
    // Taken out first, so that a despawn requested from a notification does not run twice.
    spawned.erase(entry);
    marker->spawned = false;
    const std::shared_ptr<Object> keepAlive = copy.shared_from_this();
    NotifyDespawned(copy);
    // A notification had the copy destroyed: the despawn still counts as done, but the copy must
    // not become available again.
    if (copy.IsDestroyPending()) return true;
    // Deactivated before it moves, so its disable hooks run while it is still under its old
    // parent.
    copy.SetActive(false);
    copy.GetTransform().SetParent(&Holder().GetTransform(), false);
    available.emplace_back(&copy);
    return true;
}

void ObjectPool::DespawnAll() {
    // Despawn erases from `spawned`, so the loop runs over a copy of the list. Copies spawned by a
    // notification meanwhile are left alone.
    const std::vector<Ref<GameObject>> current = spawned;
    for (const Ref<GameObject>& r : current)
        if (GameObject* copy = r.Get()) Despawn(*copy);
}

std::size_t ObjectPool::SpawnedCount() {
    // Destroyed copies leave empty references behind, which would inflate the count.
    Prune();
    return spawned.size();
}

std::size_t ObjectPool::AvailableCount() {
    Prune();
    return available.size();
}

void ObjectPool::Prune() {
    std::erase_if(spawned, [](const Ref<GameObject>& r) { return !r; });
    std::erase_if(available, [](const Ref<GameObject>& r) { return !r; });
}

// Creates the holder on first use, and again if it has been destroyed. It lives in the persistent
// scene, apart from the scene the copies were used in.
GameObject& ObjectPool::Holder() {
    if (GameObject* existing = holder.Get()) return *existing;
    GameObject* created =
        GameObject::Create(source.GetName() + " Pool", &Engine::Current().Scenes().GetPersistentScene());
    // An inactive holder keeps everything parked under it inactive in the hierarchy.
    created->SetActive(false);
    holder = created;
    return *created;
}

// The copy's own components hear of the spawn before the pool's listeners do.
void ObjectPool::NotifySpawned(GameObject& copy) {
    ForEachPoolable(copy, [](IPoolable& p) { p.OnSpawned(); });
    NotifyListeners(spawnListeners, copy);
}

void ObjectPool::NotifyDespawned(GameObject& copy) {
    ForEachPoolable(copy, [](IPoolable& p) { p.OnDespawned(); });
    NotifyListeners(despawnListeners, copy);
}

int ObjectPool::AddSpawnListener(Listener listener) {
    // Both kinds of listener draw ids from one counter, so an id is unique across the two lists
    // and RemoveListener needs no kind.
    spawnListeners.emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

int ObjectPool::AddDespawnListener(Listener listener) {
    despawnListeners.emplace_back(nextListenerId, std::move(listener));
    return nextListenerId++;
}

// An unknown id changes nothing. A listener removed during a notification is still called in that
// round, since NotifyListeners works on a copy.
void ObjectPool::RemoveListener(int id) {
    std::erase_if(spawnListeners, [id](const auto& l) { return l.first == id; });
    std::erase_if(despawnListeners, [id](const auto& l) { return l.first == id; });
}

}  // namespace OrcaWorks::Platform
