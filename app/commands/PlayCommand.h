// `trailknot play` (and `trailknot` on a display): the shipped levels in a window, one after another.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/CommandEntry.h"

namespace OrcaWorks::TrailKnot::App {

// The play command's status when no window could be opened, so that the caller can run the headless demo.
inline constexpr int PLAY_NO_WINDOW = 3;

enum class LevelOutcome { Playing, Won, Failed };

// The keyboard's button actions: confirm (Space, Enter), retry (R) and back (Escape).
enum class Shortcut { Confirm, Retry, Back };

// Puts level files in the order they are played: the numbered main levels ("level01.json", "level2.json", ...)
// by number first, then the others by file name.
void SortIntoPlayOrder(std::vector<std::filesystem::path>& levelFiles);

// The buttons a shortcut presses, by name, in order of preference: the first one a visible window has takes it.
std::vector<std::string> ButtonsOfShortcut(Shortcut shortcut);
// Clicks the first of the shortcut's buttons on show that a tap at its centre would press: whatever blocks a tap
// (the loading curtain, the failed screen's blocker) blocks the key too. False when no button took it.
bool PressShortcut(Shortcut shortcut);
// The confirm key: a button first (PressShortcut), else a tap at the board's focused character or star.
bool PressConfirm();
// An arrow key, d-pad or stick step: the board's focus moves one step that way (x right, y up).
bool MoveBoardFocus(int dx, int dy);

// Flags: [--content DIR] [--frames N] [--screenshot PATH] [--record FILE]. The levels are those of
// DIR/levels/list.txt (else the ".json" files of DIR/levels in play order; DIR defaults to the source tree's content
// folder), and the screens, pictures and settings come from DIR too. The game runs its own flow: the opening loading
// screen, the main menu, the level behind the loading curtain, the won or failed screen whose button loads the next
// or the same level. Each frame handles the window's events, advances the engine by the real time passed in its
// fixed steps (a quarter of a second at most) and shows the main camera's view with the screens, at most the
// settings' target frame rate a second (FramePacer). Mouse and touch press the screens' buttons; Space or Enter
// press "Next", "Play", "Retry" or "Rate" (the review question's) (with none on show they tap the board's focused
// character or star, which the arrow keys, a controller's d-pad or stick move: PressConfirm, MoveBoardFocus), R
// presses "Retry" or "Restart", Escape presses "Quit" (the quit pop-up's), "Close" (the settings'), "RateNotNow" (the
// review question's), "Menu" (the won and failed screens') or "QuitLevel" (the in-game screen's), whichever is on
// show where a tap would press it (PressShortcut); an Escape that no button takes, or closing the window, pauses the
// game (which writes the save) and quits. --frames ends the game after N frames and --screenshot writes the last
// frame shown to PATH as a PNG, for checks by hand ("-" writes it to `out`, the line naming it then going to `err`).
// The text is drawn with DIR's font (Drawing::Font::DEFAULT_FILE), or the shipped one when DIR has none. --record
// writes the level played last to FILE as a replay (the seed it started from, each press, move and lift of the
// pointer at its frame since the level became ready, and how it ended), once it ends or when the player quits;
// `replay FILE` plays it to the same end at the same time. Returns OK; PLAY_NO_WINDOW with
// the reason on `err`; FAILED when the screenshot cannot be written. An unusable level, list or folder is thrown
// as LevelFileReader::Error, LevelLoader::ListError or CommandInputError, a bad font as Drawing::Font::Error, and an
// output path that must not be written as Platform::OutputFile::Refused, all before the window opens.
int RunPlayCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
