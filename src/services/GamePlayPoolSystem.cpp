/*
 * Keeps the registered controllers in a short list that Find searches from the front. Adding and
 * removing use the type of the object behind the pointer as the key, the same key GetPoolManager
 * builds from its T.
 */
#include "services/GamePlayPoolSystem.h"

#include <algorithm>

namespace OrcaWorks::Systems {

std::vector<GamePlayPoolSystem::Entry>::const_iterator GamePlayPoolSystem::Find(std::type_index type) const {
    return std::find_if(poolSystemDictionary.begin(), poolSystemDictionary.end(),
                        [type](const Entry& entry) { return entry.first == type; });
}

void GamePlayPoolSystem::AddToPool(IDespawnablePoolController* poolManagerInstance) {
    if (poolManagerInstance == nullptr) return;
    // The interface is polymorphic, so typeid of the dereferenced pointer names the most derived
    // class; a controller is not found under its base class.
    const std::type_index type(typeid(*poolManagerInstance));
    if (Find(type) != poolSystemDictionary.end()) return;
    poolSystemDictionary.emplace_back(type, poolManagerInstance);
}

void GamePlayPoolSystem::RemoveFromPool(IDespawnablePoolController* poolManagerInstance) {
    if (poolManagerInstance == nullptr) return;
    const auto it = Find(std::type_index(typeid(*poolManagerInstance)));
    if (it != poolSystemDictionary.end()) poolSystemDictionary.erase(it);
}

void GamePlayPoolSystem::DespawnAll() {
    // A copy: a despawn notification may enable or disable controllers.
    const std::vector<Entry> controllers = poolSystemDictionary;
    // A controller removed during the loop is still despawned, one added during it is not.
    for (const Entry& entry : controllers)
        if (IDespawnablePoolController* controller = entry.second.Get()) controller->DespawnAll();
}

}  // namespace OrcaWorks::Systems
