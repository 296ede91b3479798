// The engine's object pools, one per template, created on first use and dropped when the engine shuts down.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/EngineModule.h"
#include "platform/pool/ObjectPool.h"

namespace OrcaWorks::Platform {

class PoolManager : public EngineModule {
public:
    // The running engine's pools.
    static PoolManager& Current();

    ObjectPool& GetPool(const Template& source);

    // See ObjectPool::Spawn.
    GameObject* Spawn(const Template& source, Transform* parent = nullptr, bool worldPositionStays = false);
    GameObject* Spawn(const Template& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    // Puts a spawned copy back in its pool. False, with a warning, for an object no pool spawned; false
    // for one already despawned, or null.
    bool Despawn(GameObject* copy);
    // True for a live copy taken from a pool and not yet put back.
    static bool IsSpawned(const GameObject* object);
    void DespawnAll(const Template& source);
    // Every pool, in the order the pools were made.
    void DespawnAll();

    void OnShutdown() override;

private:
    ObjectPool* FindPool(const Template& source);

    std::vector<std::unique_ptr<ObjectPool>> pools;
};

}  // namespace OrcaWorks::Platform
