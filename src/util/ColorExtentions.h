// Colour shorthands.
#pragma once

#include "platform/math/Color.h"

namespace OrcaWorks::Utility {

// Returns a colour with its alpha replaced; the argument is taken by value, so the caller's colour
// keeps its own.
class ColorExtentions {
public:
    ColorExtentions() = delete;

    static constexpr Platform::Color SetAlpha(Platform::Color color, float alphaValue) {
        color.a = alphaValue;
        return color;
    }
};

}  // namespace OrcaWorks::Utility
