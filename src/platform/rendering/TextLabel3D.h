// Text shown in the world at its object's placement, e.g. a number floating over a board piece.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/DrawnChanges.h"
#include "platform/math/Color.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Platform {

class TextLabel3D : public Component {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { DrawnChanges::Assign(text, std::move(value)); }
    Color TextColor() const { return color; }
    void SetTextColor(Color value) { DrawnChanges::Assign(color, value); }
    // Height of a line in world units at a scale of 1.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { DrawnChanges::Assign(fontSize, value); }

private:
    std::string text;
    Color color = Color::White();
    float fontSize = 1.0f;
};

}  // namespace OrcaWorks::Platform
