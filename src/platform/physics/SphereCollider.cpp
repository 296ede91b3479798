/*
 * Tests the ray against a world-space ball at the transformed centre.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/Transform.h"
#include "platform/physics/RayIntersection.h"

namespace OrcaWorks::Platform {

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray) const {
    const Transform& t = GetTransform();
    const Vector3 s = t.LossyScale();
    // Absolute values keep a mirroring scale from making the radius negative, which Sphere would
    // treat as no hit.
    const float worldRadius = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return RayIntersection::Sphere(ray, t.TransformPoint(Center()), worldRadius);
}

}  // namespace OrcaWorks::Platform
