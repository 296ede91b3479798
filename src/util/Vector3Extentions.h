// Three-dimensional vector shorthands.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Utility {

// Drops or replaces single components of a vector. Arguments come in by value and a new vector is
// returned, so the caller's own is untouched.
class Vector3Extentions {
public:
    Vector3Extentions() = delete;

    static constexpr Platform::Vector2 GetVector2AsXY(Platform::Vector3 v) { return {v.x, v.y}; }
    // The z component lands in the result's y: (1, 2, 3) gives (1, 3).
    static constexpr Platform::Vector2 GetVector2AsXZ(Platform::Vector3 v) { return {v.x, v.z}; }
    // Calls `SetX` from further down, which is allowed because member bodies see the whole class.
    static constexpr Platform::Vector3 ZeroX(Platform::Vector3 v) { return SetX(v, 0.0f); }
    static constexpr Platform::Vector3 ZeroY(Platform::Vector3 v) { return SetY(v, 0.0f); }
    static constexpr Platform::Vector3 ZeroZ(Platform::Vector3 v) { return SetZ(v, 0.0f); }
    static constexpr Platform::Vector3 SetX(Platform::Vector3 v, float value) { return {value, v.y, v.z}; }
    static constexpr Platform::Vector3 SetY(Platform::Vector3 v, float value) { return {v.x, value, v.z}; }
    static constexpr Platform::Vector3 SetZ(Platform::Vector3 v, float value) { return {v.x, v.y, value}; }
};

}  // namespace OrcaWorks::Utility
