// Rotation shorthands.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Utility {

class QuaternionExtentions {
public:
    QuaternionExtentions() = delete;

    // Limits each axis of the rotation to [boundsMin, boundsMax] (degrees per axis). The quaternion is first
    // scaled so that w = 1; each of x, y, z then holds tan(angle / 2) of its axis. The result is not
    // normalised. A rotation with w = 0 (half a turn) has no such form and gives non-finite components.
    static Platform::Quaternion ClampRotation(Platform::Quaternion quaternion, Platform::Vector3 boundsMin,
                                              Platform::Vector3 boundsMax);
};

}  // namespace OrcaWorks::Utility
