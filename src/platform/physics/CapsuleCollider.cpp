/*
 * Reduces the scaled capsule to a world-space segment and radius, then leaves the ray test to
 * RayIntersection.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/Transform.h"
#include "platform/physics/RayIntersection.h"

namespace OrcaWorks::Platform {

std::optional<RaycastHit> CapsuleCollider::Intersect(const Ray& ray) const {
    const Transform& t = GetTransform();
    const Vector3 s = t.LossyScale();
    const float scales[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    const int along = static_cast<int>(direction);
    // The ends stay round: the radius follows the larger of the two scales across the axis.
    const float worldRadius = radius * std::max(scales[(along + 1) % 3], scales[(along + 2) % 3]);
    // Radius 0.5 and height 2 along Y under scale (3, 1, 1) give a radius of 1.5 and a height of
    // 3, which is a ball.
    const float worldHeight = std::max(height * scales[along], 2.0f * worldRadius);
    const Vector3 localAxis = direction == Axis::X   ? Vector3::Right()
                              : direction == Axis::Y ? Vector3::Up()
                                                     : Vector3::Forward();
    // The segment joins the centres of the two ends. TransformDirection only rotates, so the scale
    // isn't applied twice.
    const Vector3 halfSegment = t.TransformDirection(localAxis) * (worldHeight * 0.5f - worldRadius);
    const Vector3 center = t.TransformPoint(Center());
    return RayIntersection::Capsule(ray, center - halfSegment, center + halfSegment, worldRadius);
}

}  // namespace OrcaWorks::Platform
