// Text shown in the world at its object's placement, e.g. a number floating over a board piece.
#pragma once

#include <string>
#include <utility>

#include "platform/math/Color.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Platform {

class TextLabel3D : public Component {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    Color TextColor() const { return color; }
    void SetTextColor(Color value) { color = value; }
    // Height of a line in world units at a scale of 1.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }

private:
    std::string text;
    Color color = Color::White();
    float fontSize = 1.0f;
};

}  // namespace OrcaWorks::Platform
