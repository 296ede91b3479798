// The buttons a player can see: found by name in the windows on show, and where they are on the screen.
#pragma once

#include <optional>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"

namespace OrcaWorks::TrailKnot::Session::VisibleButtons {

// The active button named `name` in a window that is visible (the most recently registered such window first),
// or none.
Platform::Button* Find(const std::string& name);
// The screen point (pixels, origin bottom-left) at the centre of the button's rectangle.
Platform::Vector2 ScreenPointOf(Platform::Button& button);
// Whether a pointer pressed at the button's centre would press it now: nothing drawn over it (a curtain, a
// screen's blocker) takes the press, and it is interactable.
bool TakesAPressNow(Platform::Button& button);

}  // namespace OrcaWorks::TrailKnot::Session::VisibleButtons
