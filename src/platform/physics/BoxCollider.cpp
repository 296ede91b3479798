#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/objects/Transform.h"
#include "platform/physics/RayIntersection.h"

namespace OrcaWorks::Platform {

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray) const {
    const Transform& t = GetTransform();
    const Vector3 scale = t.LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return std::nullopt;  // flat: nothing to hit
    const Vector3 inverseScale{1.0f / scale.x, 1.0f / scale.y, 1.0f / scale.z};
    // In local space the box is axis-aligned; the local ray is the same line with the same parameter, so
    // distances along it stay world distances.
    const Vector3 localOrigin = t.InverseTransformPoint(ray.origin);
    const Vector3 localDirection = Vector3::Scale(t.InverseTransformDirection(ray.direction), inverseScale);
    const Vector3 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    std::optional<RaycastHit> hit =
        RayIntersection::AxisAlignedBox(localOrigin, localDirection, Center() - half, Center() + half);
    if (!hit) return std::nullopt;
    hit->point = ray.GetPoint(hit->distance);
    // Normals go through the inverse scale: under a mirroring (negative) scale a face's outward side flips.
    hit->normal = t.TransformDirection(Vector3::Scale(hit->normal, inverseScale)).Normalized();
    return hit;
}

}  // namespace OrcaWorks::Platform
