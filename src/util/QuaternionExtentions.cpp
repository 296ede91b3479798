/*
 * Clamps a rotation one axis at a time: each component is divided by w, turned into degrees,
 * limited and turned back into a half-angle tangent.
 */
#include "util/QuaternionExtentions.h"

#include <cmath>

namespace OrcaWorks::Utility {
namespace {

constexpr float HALF_ANGLE_RADIANS_TO_DEGREES = 114.59156f;    // 2 × (180 / π)
constexpr float DEGREES_TO_HALF_ANGLE_RADIANS = 0.008726646f;  // (π / 180) / 2

// Unlike std::clamp, defined for inverted bounds (set in the editor by hand).
float ClampAngle(float angle, float min, float max) {
    // The lower bound is tested first: with min 30 and max 10, an angle of 20 gives 30 and 40
    // gives 10.
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}

float ClampAxis(float tangentOfHalfAngle, float min, float max) {
    // A tangent of 1 gives 90 degrees; results stay within -180 to 180.
    const float angle = HALF_ANGLE_RADIANS_TO_DEGREES * std::atan(tangentOfHalfAngle);
    return std::tan(DEGREES_TO_HALF_ANGLE_RADIANS * ClampAngle(angle, min, max));
}

}  // namespace

Platform::Quaternion QuaternionExtentions::ClampRotation(Platform::Quaternion quaternion, Platform::Vector3 boundsMin,
                                                         Platform::Vector3 boundsMax) {
    quaternion.x /= quaternion.w;
    quaternion.y /= quaternion.w;
    quaternion.z /= quaternion.w;
    // Set last, because the three divisions need the original w.
    quaternion.w = 1.0f;

    quaternion.x = ClampAxis(quaternion.x, boundsMin.x, boundsMax.x);
    quaternion.y = ClampAxis(quaternion.y, boundsMin.y, boundsMax.y);
    quaternion.z = ClampAxis(quaternion.z, boundsMin.z, boundsMax.z);
    return quaternion;
}

}  // namespace OrcaWorks::Utility
