// Two-dimensional vector shorthands.
#pragma once

#include <algorithm>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Utility {

class Vector2Extentions {
public:
    Vector2Extentions() = delete;

    static constexpr Platform::Vector3 GetVector3AsXY(Platform::Vector2 v) { return {v.x, v.y, 0.0f}; }
    static constexpr Platform::Vector3 GetVector3AsXZ(Platform::Vector2 v) { return {v.x, 0.0f, v.y}; }
    static constexpr float GetMin(Platform::Vector2 v) { return std::min(v.x, v.y); }
    static constexpr float GetMax(Platform::Vector2 v) { return std::max(v.x, v.y); }
    // Whether `value` lies between the two components, both ends included, whichever of them is smaller.
    static constexpr bool IsInBetween(Platform::Vector2 v, float value) {
        return GetMin(v) <= value && value <= GetMax(v);
    }
};

}  // namespace OrcaWorks::Utility
