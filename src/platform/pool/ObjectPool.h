// The copies of one template: those out in the scenes and those put away for reuse.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::Platform {

class GameObject;
class Transform;

// Spawn reuses a put-away copy when there is one and builds a new one otherwise; either way the copy is
// placed like a fresh Instantiate of the template (see Instantiate for `parent` and `worldPositionStays`),
// with its root's placement reset to the template's. Only the root's placement is reset: components put
// the rest of their state back in IPoolable::OnSpawned.
//
// Spawn order: placed while inactive, activated (OnEnabled), IPoolable::OnSpawned, then spawn listeners.
// Despawn order: IPoolable::OnDespawned, despawn listeners, deactivated (OnDisabled), moved under the pool's
// holder object, an inactive root kept across scene loads. A copy destroyed by other means (with its parent
// or its scene) is simply forgotten.
class ObjectPool {
public:
    using Listener = std::function<void(GameObject& copy)>;

    explicit ObjectPool(Template source);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    const Template& GetTemplate() const { return source; }

    // Null, with an error logged, for the empty template, or when a hook destroyed the copy at once.
    GameObject* Spawn(Transform* parent = nullptr, bool worldPositionStays = false);
    GameObject* Spawn(Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    // False, doing nothing, unless `copy` is a spawned copy of this pool.
    bool Despawn(GameObject& copy);
    // Despawns every spawned copy, in spawn order.
    void DespawnAll();

    std::size_t SpawnedCount();
    std::size_t AvailableCount();

    int AddSpawnListener(Listener listener);
    int AddDespawnListener(Listener listener);
    void RemoveListener(int id);

private:
    bool CanSpawn() const;
    // A put-away copy, still inactive, reset to the template's placement and moved under `parent`.
    GameObject* TakeAvailable(Transform* parent, bool worldPositionStays);
    GameObject* Activate(GameObject& copy);
    GameObject* Track(GameObject* fresh);
    GameObject& Holder();
    void NotifySpawned(GameObject& copy);
    void NotifyDespawned(GameObject& copy);
    void Prune();

    Template source;
    Template building;  // `source` plus the PooledObject marker
    Ref<GameObject> holder;
    std::vector<Ref<GameObject>> spawned;    // spawn order
    std::vector<Ref<GameObject>> available;  // reused last-in, first-out
    std::vector<std::pair<int, Listener>> spawnListeners;
    std::vector<std::pair<int, Listener>> despawnListeners;
    int nextListenerId = 1;
};

}  // namespace OrcaWorks::Platform
