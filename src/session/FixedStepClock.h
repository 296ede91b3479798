// Turns the real time between the window's frames into whole steps of the engine's fixed step, the step replays
// run at, so that a session played in the window plays back frame for frame.
#pragma once

namespace OrcaWorks::TrailKnot::Session {

class FixedStepClock {
public:
    // A longer stall (a dragged window) is not played afterwards beyond this much.
    static constexpr double MAX_CATCH_UP_SECONDS = 0.25;
    // A frame this share of a step short of whole steps still takes them, so a display refreshing about as
    // often as the step shows one step a frame rather than now none and now two.
    static constexpr double SNAP = 0.25;

    // The steps due now that `elapsedSeconds` more of real time have passed.
    int StepsFor(double elapsedSeconds);

private:
    double behind = 0.0;  // real time not yet stepped; below zero by less than SNAP steps when a step came early
};

}  // namespace OrcaWorks::TrailKnot::Session
