// Where a ray met a collider.
#pragma once

#include "platform/math/Vector3.h"

namespace OrcaWorks::Platform {

class Collider;

// A query result, to be read at once: `collider` is not kept alive by the hit.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;          // world space
    float distance = 0.0f;  // from the ray's origin, in world units
    Vector3 normal;         // unit surface normal at `point`, facing out of the shape
};

}  // namespace OrcaWorks::Platform
