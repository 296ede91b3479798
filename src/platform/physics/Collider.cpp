/*
 * Runs the checks common to all shapes around each shape's own Intersect, and lists the collider
 * with the PhysicsWorld while it is enabled.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace OrcaWorks::Platform {

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsActiveAndEnabled()) return std::nullopt;
    const Ray unit(ray.origin, ray.direction);  // distances are world units only along a unit direction
    if (unit.direction == Vector3::Zero()) return std::nullopt;
    std::optional<RaycastHit> hit = Intersect(unit);
    // The limit is inclusive: a hit at exactly `maxDistance` counts.
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    // Intersect leaves this null.
    hit->collider = this;
    return hit;
}

void Collider::OnEnabled() { Engine::Current().GetModule<PhysicsWorld>().Add(*this); }

void Collider::OnDisabled() { Engine::Current().GetModule<PhysicsWorld>().Remove(*this); }

}  // namespace OrcaWorks::Platform
