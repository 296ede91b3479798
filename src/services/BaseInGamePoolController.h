// Base of the in-game pool controllers: spawns copies of templates through the engine's pools, remembers
// them, and registers itself with the in-game pool system while enabled so that everything can be returned
// at once.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/Orca.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Template.h"
#include "platform/objects/TypeName.h"
#include "platform/pool/PoolManager.h"
#include "services/GamePlayPoolSystem.h"
#include "services/IDespawnablePoolController.h"

namespace OrcaWorks::Systems {

// T is the component on the root of the pooled copies.
template <typename T>
class BaseInGamePoolController : public Platform::Component, public IDespawnablePoolController {
public:
    virtual void Initialize() { Orca::GetSystem<GamePlayPoolSystem>()->AddToPool(this); }
    virtual void DeInitialize() {
        // No system is made just to forget this controller (e.g. while everything shuts down).
        if (Orca::IsRegistered<GamePlayPoolSystem>()) Orca::GetSystem<GamePlayPoolSystem>()->RemoveFromPool(this);
    }

    // A copy of `source` under `parent`. A copy without a T on its root is put back at once (an error is
    // logged) and null returned.
    virtual T* Spawn(const Platform::Template& source, Platform::Transform* parent, bool worldPositionStays = false) {
        return Remember(Platform::PoolManager::Current().Spawn(source, parent, worldPositionStays));
    }
    // A copy of `source` at a world placement, without parent.
    virtual T* Spawn(const Platform::Template& source, Platform::Vector3 position, Platform::Quaternion rotation) {
        return Remember(Platform::PoolManager::Current().Spawn(source, position, rotation));
    }
    // Returns the first remembered entry that is `item` to its pool and forgets it; others are left alone.
    virtual void Despawn(T* item) {
        const auto it = std::find_if(spawnedObjects.begin(), spawnedObjects.end(),
                                     [item](const Platform::Ref<T>& entry) { return entry == item; });
        if (item == nullptr || it == spawnedObjects.end()) return;
        spawnedObjects.erase(it);
        Platform::PoolManager::Current().Despawn(&item->GetGameObject());
    }
    // Returns every remembered entry in spawn order, also those already put back another way, and forgets all.
    void DespawnAll() override {
        std::vector<Platform::Ref<T>> entries;
        entries.swap(spawnedObjects);
        for (const Platform::Ref<T>& entry : entries)
            if (T* item = entry.Get()) Platform::PoolManager::Current().Despawn(&item->GetGameObject());
    }

    const std::vector<Platform::Ref<T>>& SpawnedObjects() const { return spawnedObjects; }

protected:
    void OnEnabled() override { Initialize(); }
    void OnDisabled() override { DeInitialize(); }

private:
    T* Remember(Platform::GameObject* copy) {
        if (copy == nullptr) return nullptr;
        T* item = copy->GetComponent<T>();
        if (item == nullptr) {
            // A copy nobody could despawn through this controller would be left behind after the level.
            Platform::Log::Error(Platform::Log::Format("Pooled copy '{0}' has no {1} on its root; it is put back",
                                                       copy->GetName(), Platform::ShortTypeName<T>()));
            Platform::PoolManager::Current().Despawn(copy);
            return nullptr;
        }
        spawnedObjects.emplace_back(item);
        return item;
    }

    std::vector<Platform::Ref<T>> spawnedObjects;  // spawn order
};

}  // namespace OrcaWorks::Systems
