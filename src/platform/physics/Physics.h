// Ray queries against the colliders of the loaded scenes.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace OrcaWorks::Platform {

// Only colliders that are enabled on objects active in the hierarchy take part. A ray that starts inside a
// shape does not hit that shape.
class Physics {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // The nearest hit within `maxDistance`; at equal distances the collider enabled first wins.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE_DISTANCE);
    // Every collider hit within `maxDistance`, one hit each, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE);

    static Vector3 Gravity();
    static void SetGravity(Vector3 value);
};

}  // namespace OrcaWorks::Platform
