// What a front end hands the frame loop for one frame besides the time. The pointer (mouse, touch) goes straight
// into the engine's touch input, which the game's input reads in its own frame; the keys' actions come here.
#pragma once

namespace OrcaWorks::TrailKnot::Session {

struct FrameInput {
    bool confirmPressed = false;  // goes on from the won screen, starts from the main menu
    bool retryPressed = false;    // plays the level again, from the failed screen or while it runs; wins over confirm
};

}  // namespace OrcaWorks::TrailKnot::Session
