/*
 * Solves for the distance at which a ray enters a sphere, capsule or box, then derives the point
 * and normal from it. The functions share no state; Capsule calls Sphere for its two ends and
 * works out the side itself. The hits carry a null collider, which is left to the caller to fill
 * in.
 */
#include "platform/physics/RayIntersection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace OrcaWorks::Platform::RayIntersection {

std::optional<RaycastHit> Sphere(const Ray& ray, Vector3 center, float radius) {
    if (radius <= 0.0f) return std::nullopt;
    const Vector3 offset = ray.origin - center;
    const float along = Vector3::Dot(offset, ray.direction);
    // Negative inside, zero on the surface; a ray that starts on the surface and heads inward hits
    // at distance 0.
    const float outside = offset.SqrMagnitude() - radius * radius;
    if (outside < 0.0f || along > 0.0f) return std::nullopt;  // starts inside, or points away
    // Five units before the centre of a ball of radius 1, `along` is -5, `outside` 24 and the
    // discriminant 1, so the distance is 4.
    const float discriminant = along * along - outside;
    if (discriminant < 0.0f) return std::nullopt;
    // The smaller root is the entry; the clamp absorbs rounding just below zero.
    const float distance = std::max(-along - std::sqrt(discriminant), 0.0f);
    const Vector3 point = ray.GetPoint(distance);
    return RaycastHit{nullptr, point, distance, (point - center).Normalized()};
}

std::optional<RaycastHit> Capsule(const Ray& ray, Vector3 a, Vector3 b, float radius) {
    if (radius <= 0.0f) return std::nullopt;
    const Vector3 axis = b - a;
    const float axisLengthSq = axis.SqrMagnitude();
    {
        const Vector3 toOrigin = ray.origin - a;
        // Finds the point of the segment nearest to the origin. A segment without length uses `a`,
        // which avoids dividing by zero.
        const float t =
            axisLengthSq > 0.0f ? std::clamp(Vector3::Dot(toOrigin, axis) / axisLengthSq, 0.0f, 1.0f) : 0.0f;
        // This must come before the sphere tests: a ray starting in the middle section is outside
        // both end balls and would otherwise hit one of them from within.
        if ((toOrigin - axis * t).SqrMagnitude() < radius * radius) return std::nullopt;
    }
    // The capsule is the union of the two end spheres and the round side between them; from outside, the
    // first entry into the union is the nearest entry into any of the three.
    std::optional<RaycastHit> best = Sphere(ray, a, radius);
    if (const auto other = Sphere(ray, b, radius); other && (!best || other->distance < best->distance)) best = other;

    const float axisDotDir = Vector3::Dot(axis, ray.direction);
    const float quadA = axisLengthSq - axisDotDir * axisDotDir;  // zero when the ray runs along the axis
    // A ray nearly parallel to the axis skips the side, where the division by quadA would be
    // unstable; the end spheres still catch it.
    if (axisLengthSq > 1e-12f && quadA > 1e-6f * axisLengthSq) {
        const Vector3 oa = ray.origin - a;
        const float axisDotOa = Vector3::Dot(axis, oa);
        // The terms are scaled by the squared axis length, which saves normalising the axis. For a
        // segment from (0,0,0) to (0,2,0), radius 1 and a ray from (-5,1,0) along +X, quadA is 4,
        // quadB -20 and quadC 96, giving distance 4.
        const float quadB = axisLengthSq * Vector3::Dot(ray.direction, oa) - axisDotOa * axisDotDir;
        const float quadC = axisLengthSq * oa.SqrMagnitude() - axisDotOa * axisDotOa - radius * radius * axisLengthSq;
        const float discriminant = quadB * quadB - quadA * quadC;
        if (discriminant >= 0.0f) {
            const float distance = (-quadB - std::sqrt(discriminant)) / quadA;
            const float along = axisDotOa + distance * axisDotDir;  // position on the axis, times its length
            // Outside this range the ray meets the endless cylinder beyond the segment, where only
            // the end spheres count.
            if (distance >= 0.0f && along >= 0.0f && along <= axisLengthSq && (!best || distance < best->distance)) {
                const Vector3 point = ray.GetPoint(distance);
                const Vector3 onAxis = a + axis * (along / axisLengthSq);
                best = RaycastHit{nullptr, point, distance, (point - onAxis).Normalized()};
            }
        }
    }
    return best;
}

std::optional<RaycastHit> AxisAlignedBox(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max) {
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {min.x, min.y, min.z};
    const float hi[3] = {max.x, max.y, max.z};
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it is either between them
        // throughout or misses the box.
        if (d[i] == 0.0f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t0 = (lo[i] - o[i]) / d[i];
        float t1 = (hi[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > entry) {
            entry = t0;
            entryAxis = i;
        }
        exit = std::min(exit, t1);
        // The ray is inside only after its last entry and before its first exit: spans of 3 to 5
        // on X and 6 to 8 on Y never overlap, so it misses.
        if (entry > exit) return std::nullopt;
    }
    if (entryAxis < 0 || entry < 0.0f) return std::nullopt;  // inside on every axis, or starts inside
    Vector3 normal;
    // Moving up an axis, the ray enters through the low face, whose outward side points down.
    const float outward = d[entryAxis] > 0.0f ? -1.0f : 1.0f;
    (entryAxis == 0 ? normal.x : entryAxis == 1 ? normal.y : normal.z) = outward;
    return RaycastHit{nullptr, origin + direction * entry, entry, normal};
}

}  // namespace OrcaWorks::Platform::RayIntersection
