// A recorded session: the level to play, the random seed and the timed taps, read from a JSON replay file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/storage/InputError.h"

namespace OrcaWorks::TrailKnot::Content {

struct ReplayTap {
    double at = 0.0;  // seconds of unscaled time since the level became ready (or the run began, from the menu)
    std::optional<Platform::Vector2Int> cell;  // a tap on the character of this cell, through the main camera
    std::optional<Platform::Vector2> screen;   // or a tap at this screen point (pixels, origin bottom-left)
    std::optional<std::string> button;         // or a tap on the button of this name in a visible window
    // Where the pointer moves while held: cells (for a tap on a cell) or screen points (for a tap at a screen
    // point). Empty: a plain tap.
    std::vector<Platform::Vector2Int> sweepCells{};
    std::vector<Platform::Vector2> sweepScreen{};
    // When each sweep point is reached, in the tap's clock; empty: one point a frame after the press.
    std::vector<double> sweepAt{};
    // When the pointer is lifted; none: the frame after the last point. A time that has passed by then (a sweep
    // one point a frame runs longer) lifts it at once.
    std::optional<double> release{};
};

// Where the recorded session begins: in the level, or at the main menu as a player starts the game.
enum class ReplayStart { Level, MainMenu };

struct ReplayFile {
    std::string levelPath;  // resolved against the replay file's folder
    std::uint64_t seed = 1;
    ReplayStart start = ReplayStart::Level;  // "start": "level" or "menu"
    std::vector<ReplayTap> taps;             // in time order
    std::optional<double> until;             // stop after this many seconds past ready; default: the level's end
    // The result the recording ended with ("won", "failed" or "unfinished"), for checks that it still does.
    std::optional<std::string> expect;
};

// A replay file that cannot be used; the message names the file and the offending entry.
class ReplayFileError : public Platform::InputError {
public:
    using Platform::InputError::InputError;
};

class ReplayFileReader {
public:
    static constexpr std::size_t MAX_TAPS = 10'000;
    static constexpr int MAX_SCREEN_COORDINATE = 100'000;  // pixels, either sign

    // Reads the file at `path` (bounded in size, as every input file) and parses it. Throws ReplayFileError.
    static ReplayFile Read(const std::string& path);
    // Parses `text`; `path` names the file in messages and is where a relative level path starts.
    static ReplayFile Parse(const std::string& text, const std::string& path);
};

}  // namespace OrcaWorks::TrailKnot::Content
