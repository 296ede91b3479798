// Base of the four main screens: each appears and disappears in a single frame of its own.
#pragma once

#include "ui/BaseWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class ScreenWindow : public UI::BaseWindow {
public:
    // Click handler of a result screen's menu button: from the won or failed state back to the main menu, whose
    // play button then loads the level the level system points at. Anywhere else (the in-game screen) it does
    // nothing, so that no level is left without its result.
    void _MenuButton();

protected:
    Platform::Routine AppearProgress() override;
    Platform::Routine DisappearProgress() override;
};

}  // namespace OrcaWorks::TrailKnot::UIs
