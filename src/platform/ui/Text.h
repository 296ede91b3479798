// A user-interface text label.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/DrawnChanges.h"
#include "platform/ui/Graphic.h"

namespace OrcaWorks::Platform {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Labels do not take pointer hits by default, so a label over the board or over a button's image never swallows
// a touch meant for what is below it.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { DrawnChanges::AssignOnScreens(text, std::move(value)); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { DrawnChanges::AssignOnScreens(fontSize, value); }
    TextAlignment Alignment() const { return alignment; }
    void SetAlignment(TextAlignment value) { DrawnChanges::AssignOnScreens(alignment, value); }

private:
    std::string text;
    int fontSize = 40;  // in canvas units
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace OrcaWorks::Platform
