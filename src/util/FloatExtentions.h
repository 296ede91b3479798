// Interpolation and range mapping of scalars.
#pragma once

#include <algorithm>

namespace OrcaWorks::Utility {

class FloatExtentions {
public:
    FloatExtentions() = delete;

    // start + (end - start) × value, with `value` clamped to [0, 1].
    static constexpr double Lerp(float value, double start, double end) {
        return start + (end - start) * static_cast<double>(std::clamp(value, 0.0f, 1.0f));
    }

    // `value` moved from the range [from1, to1] to the range [from2, to2], not clamped. An empty source range
    // (from1 == to1) maps everything to from2 instead of dividing by zero.
    static constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
        if (to1 == from1) return from2;
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};

}  // namespace OrcaWorks::Utility
