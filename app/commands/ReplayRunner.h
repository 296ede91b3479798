// Plays a replay headless with the fixed step and reports what happened as JSON.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "content/ReplayFile.h"
#include "flow/LevelData.h"

namespace OrcaWorks::TrailKnot::App {

class ReplayRunner {
public:
    // Longest a replay runs past ready when it names no end and the level never ends.
    static constexpr double MAX_SECONDS = 600.0;

    // Runs `replay` on `level` in the current engine (which must be fresh) and returns the report:
    // "result" ("won", "failed" or "unfinished"), "endedAt", "states" (each with "state" and "at"), "windows"
    // (each change with "window" and "shown" or "hidden"), "taps" (each with "at", its cell, screen point or
    // button and its "outcome": "target", "waiting", "no-route" or "ignored" for the board; "pressed" or
    // "blocked" for a button; "ignored" for a button no visible window has; a tap with a "sweep" moves the held
    // pointer through its points, a point a frame or each at its "sweepAt", before it is lifted, at its "release"
    // when it has one; a screen point is judged by the character under it), "starsCollected" (each with "at" and its
    // board "position" [x, z]), "sounds" (each effect played, with "at" and its clip's "name"), "gold" (the saved
    // amount at the end), and the game counters. Times are unscaled seconds since the level became ready, or since
    // the run began for a replay from the main menu, which plays on through the screens (won, failed, the next
    // level) until its last tap and then until the level in play ends or `until`.
    static nlohmann::json Run(const Content::ReplayFile& replay, std::shared_ptr<Systems::LevelData> level);
};

}  // namespace OrcaWorks::TrailKnot::App
