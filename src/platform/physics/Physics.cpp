/*
 * Static access to the current engine's PhysicsWorld. Both ray queries test every listed collider
 * in turn, so their cost grows with the number of colliders.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace OrcaWorks::Platform {

namespace {
PhysicsWorld& World() { return Engine::Current().GetModule<PhysicsWorld>(); }
}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : World().Colliders()) {
        const std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance);
        // The strict comparison keeps the earlier collider in the list when two distances are
        // equal.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : World().Colliders())
        if (std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
    // A stable sort keeps list order among equal distances, so the first element is the same hit
    // that Raycast returns.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

Vector3 Physics::Gravity() { return World().Gravity(); }

void Physics::SetGravity(Vector3 value) { World().SetGravity(value); }

}  // namespace OrcaWorks::Platform
