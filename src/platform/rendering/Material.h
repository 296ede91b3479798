// The look of a surface. Renderers share materials through pointers, so a change to one shows on every user.
#pragma once

#include <string>

#include "platform/math/Color.h"

namespace OrcaWorks::Platform {

struct Material {
    std::string name;
    Color color = Color::White();
    bool outlined = false;  // drawn with an outline of `outlineColor`, `outlineWidth` world units wide
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;
    std::string textureName;  // empty: untextured
};

}  // namespace OrcaWorks::Platform
