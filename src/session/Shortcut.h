// The keyboard's actions, which press the screens' buttons as a tap at the button would, and the board's focus,
// which lets a player without a pointer tap the board.
#pragma once

#include <string>
#include <vector>

namespace OrcaWorks::TrailKnot::Session {

// Confirm (Space, Enter), retry (R) and back (Escape).
enum class Shortcut { Confirm, Retry, Back };

// The buttons a shortcut presses, by name, in order of preference: the first one a visible window has takes it.
std::vector<std::string> ButtonsOfShortcut(Shortcut shortcut);
// Clicks the first of the shortcut's buttons on show that a tap at its centre would press: whatever blocks a tap
// (the loading curtain, the failed screen's blocker) blocks the key too. False when no button took it.
bool PressShortcut(Shortcut shortcut);
// The confirm key: a button first (PressShortcut), else a tap at the board's focused character or star.
bool PressConfirm();
// An arrow key, d-pad or stick step: the board's focus moves one step that way (x right, y up).
bool MoveBoardFocus(int dx, int dy);

}  // namespace OrcaWorks::TrailKnot::Session
