/*
 * Keeps one ObjectPool per template and routes each call to the right one. Spawning looks the pool
 * up by template and makes it when there is none, while despawning starts from the copy and reads
 * the template off its PooledObject marker. Only GetPool adds pools, so despawning by template
 * does nothing when no pool exists.
 */
#include "platform/pool/PoolManager.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/pool/PooledObject.h"

namespace OrcaWorks::Platform {

PoolManager& PoolManager::Current() { return Engine::Current().GetModule<PoolManager>(); }

ObjectPool* PoolManager::FindPool(const Template& source) {
    for (const auto& pool : pools)
        if (pool->GetTemplate() == source) return pool.get();
    return nullptr;
}

// Pools are held through unique_ptr, so a returned reference stays valid when the vector grows,
// until OnShutdown clears it.
ObjectPool& PoolManager::GetPool(const Template& source) {
    if (ObjectPool* existing = FindPool(source)) return *existing;
    pools.push_back(std::make_unique<ObjectPool>(source));
    return *pools.back();
}

GameObject* PoolManager::Spawn(const Template& source, Transform* parent, bool worldPositionStays) {
    return GetPool(source).Spawn(parent, worldPositionStays);
}

GameObject* PoolManager::Spawn(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
    return GetPool(source).Spawn(position, rotation, parent);
}

bool PoolManager::Despawn(GameObject* copy) {
    if (copy == nullptr) return false;
    const PooledObject* marker = copy->GetComponent<PooledObject>();
    ObjectPool* pool = marker != nullptr ? FindPool(marker->GetTemplate()) : nullptr;
    // Reached both for an object without a marker and for one whose template has no pool here.
    if (pool == nullptr) {
        Log::Warning(Log::Format("Despawn of '{0}', which no pool spawned; it is left as it is", copy->GetName()));
        return false;
    }
    return pool->Despawn(*copy);
}

bool PoolManager::IsSpawned(const GameObject* object) {
    // An object waiting to be destroyed may still carry a marker that says spawned, so this test
    // comes first.
    if (object == nullptr || object->IsDestroyPending()) return false;
    const PooledObject* marker = object->GetComponent<PooledObject>();
    return marker != nullptr && marker->IsSpawned();
}

void PoolManager::DespawnAll(const Template& source) {
    if (ObjectPool* pool = FindPool(source)) pool->DespawnAll();
}

void PoolManager::DespawnAll() {
    // Index loop: a despawn notification may spawn from a template that has no pool yet.
    for (std::size_t i = 0; i < pools.size(); ++i) pools[i]->DespawnAll();
}

void PoolManager::OnShutdown() { pools.clear(); }

}  // namespace OrcaWorks::Platform
