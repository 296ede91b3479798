// `trailknot play` (and `trailknot` on a display): the shipped levels in a window, one after another.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/CommandSpec.h"

namespace OrcaWorks::TrailKnot::App {

// The play command's status when no window could be opened, so that the caller can run the headless demo.
inline constexpr int PLAY_NO_WINDOW = 3;

enum class LevelOutcome { Playing, Won, Failed };
enum class PlayerChoice { None, Next, Retry };

// Puts level files in the order they are played: the numbered main levels ("level01.json", "level2.json", ...)
// by number first, then the others by file name.
void SortIntoPlayOrder(std::vector<std::filesystem::path>& levelFiles);

// The index (of `count` levels) to load once the player has chosen, or nothing to play on: while the level
// runs every choice waits; after a win "next" goes to the following level (the first after the last) and
// "retry" plays the same one again; after a failure either choice plays it again.
std::optional<std::size_t> LevelToLoad(LevelOutcome outcome, PlayerChoice choice, std::size_t current,
                                       std::size_t count);

// Flags: [--content DIR] [--frames N] [--screenshot PATH] [--record FILE]. The levels are the
// ".json" files of DIR/levels (DIR defaults to the source tree's content folder), in play order. Each frame
// handles the window's events, advances the engine by the real time passed (in ticks of at most 1/20 s, a
// quarter of a second at most) and shows the main camera's view with the overlays. Space, Enter or a click go on after a level ends, R plays it again; closing
// the window or Escape pauses the game (which writes the save) and quits. --frames ends the game after N frames
// and --screenshot writes the last frame shown to PATH as a PNG, for checks by hand. --record writes the level
// played last to FILE as a replay (its screen taps, the seed it started from, and how it ended), once it ends or
// when the player quits. Returns OK; PLAY_NO_WINDOW with the reason on `err`; FAILED when a level does not become
// ready or the screenshot cannot be written. An unusable level, list or folder is thrown as
// LevelFileReader::Error, LevelLoader::ListError or CommandInputError.
int RunPlayCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
