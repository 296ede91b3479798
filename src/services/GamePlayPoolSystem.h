// The active in-game pool controllers, at most one per concrete type: looked up by type and emptied together
// when a level unloads.
#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "framework/BaseSystem.h"
#include "platform/objects/Ref.h"
#include "services/IDespawnablePoolController.h"

namespace OrcaWorks::Systems {

class GamePlayPoolSystem : public BaseSystem<GamePlayPoolSystem> {
public:
    // Registers the controller under its concrete type unless that type already has one.
    void AddToPool(IDespawnablePoolController* poolManagerInstance);
    // Removes the registration of the instance's concrete type, whichever controller holds it.
    void RemoveFromPool(IDespawnablePoolController* poolManagerInstance);

    // The controller registered under exactly T, or null.
    template <typename T>
    T* GetPoolManager() const {
        const auto it = Find(std::type_index(typeid(T)));
        return it != poolSystemDictionary.end() ? dynamic_cast<T*>(it->second.Get()) : nullptr;
    }

    // Every registered controller despawns everything it spawned, in registration order.
    void DespawnAll();

private:
    using Entry = std::pair<std::type_index, Platform::Ref<IDespawnablePoolController>>;
    std::vector<Entry>::const_iterator Find(std::type_index type) const;

    std::vector<Entry> poolSystemDictionary;  // kept in registration order so that DespawnAll is repeatable
};

}  // namespace OrcaWorks::Systems
