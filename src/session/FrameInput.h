// What a front end hands the frame loop for one frame besides the time. The pointer (mouse, touch) goes straight
// into the engine's touch input, which the game's input reads in its own frame; the keys' actions come here.
#pragma once

#include <utility>
#include <vector>

namespace OrcaWorks::TrailKnot::Session {

struct FrameInput {
    bool backPressed = false;     // steps back: closes a pop-up, asks to quit the level, leaves a result screen
    bool confirmPressed = false;  // goes on from the won or failed screen, starts from the main menu, taps the focus
    bool retryPressed = false;    // plays the level again, from the failed screen or while it runs; wins over confirm
    // The board focus's steps, in order: (x, y) with x right and y up.
    std::vector<std::pair<int, int>> focusMoves;
};

}  // namespace OrcaWorks::TrailKnot::Session
