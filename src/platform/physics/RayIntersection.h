// Ray entry tests against the primitive solids the colliders are made of, all in world space.
#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace OrcaWorks::Platform::RayIntersection {

// Each returns where a ray with a normalised direction enters the solid (distance >= 0, point, outward
// normal), or none when it misses or starts inside.
std::optional<RaycastHit> Sphere(const Ray& ray, Vector3 center, float radius);
// A segment from `a` to `b` swept by a sphere of `radius`.
std::optional<RaycastHit> Capsule(const Ray& ray, Vector3 a, Vector3 b, float radius);
// An axis-aligned box in the space the ray is given in; the ray's direction need not be normalised there,
// and distances are in multiples of it.
std::optional<RaycastHit> AxisAlignedBox(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max);

}  // namespace OrcaWorks::Platform::RayIntersection
