// Base of the four main screens: each appears and disappears in a single frame of its own, and a screen coming
// up closes the pop-ups opened over the one before it.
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
    // A pop-up left open (settings opened while the countdown ran out) would stand over the new screen and take
    // its first tap.
    void OnPreAppear() override;
    Platform::Routine AppearProgress() override;
    Platform::Routine DisappearProgress() override;
};

}  // namespace OrcaWorks::TrailKnot::UIs
