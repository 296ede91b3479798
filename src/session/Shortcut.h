// The keyboard's two actions, which press the screens' buttons as a tap at the button would.
#pragma once

#include <string>
#include <vector>

namespace OrcaWorks::TrailKnot::Session {

// Confirm (Space, Enter) and retry (R).
enum class Shortcut { Confirm, Retry };

// The buttons a shortcut presses, by name, in order of preference: the first one a visible window has takes it.
std::vector<std::string> ButtonsOfShortcut(Shortcut shortcut);
// Clicks the first of the shortcut's buttons on show that a tap at its centre would press: whatever blocks a tap
// (the loading curtain, the failed screen's blocker) blocks the key too. False when no button took it.
bool PressShortcut(Shortcut shortcut);

}  // namespace OrcaWorks::TrailKnot::Session
