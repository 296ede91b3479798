/*
 * Places a level's board in the world and keeps a reference to the latest copy only, so each board
 * must be despawned before the next is spawned.
 */
#include "flow/LevelSpawnManager.h"

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::Systems {

void LevelSpawnManager::Spawn(const LevelData& data) {
    if (!data.LevelTemplate) return;
    instantiatedLevel =
        Platform::Instantiate(data.LevelTemplate, Platform::Vector3::Zero(), Platform::Quaternion::Identity());
}

void LevelSpawnManager::Despawn() {
    if (Platform::GameObject* board = instantiatedLevel.Get()) board->DestroyImmediate();
    instantiatedLevel.Reset();
}

}  // namespace OrcaWorks::Systems
