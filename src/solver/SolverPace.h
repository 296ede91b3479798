// How fast the solver's player taps: never two taps closer than `minGap` seconds, so that a careful human can
// play every plan it finds. Time in the model runs in frames of the game's fixed step.
#pragma once

#include <cmath>

#include "platform/engine/Engine.h"

namespace OrcaWorks::TrailKnot::Solver {

struct SolverPace {
    static constexpr double DEFAULT_MIN_GAP = 0.5;
    static constexpr double FRAME_SECONDS = Platform::Engine::FIXED_DELTA_TIME;

    double minGap = DEFAULT_MIN_GAP;  // seconds from one tap to the next, at least

    int MinGapFrames() const { return Frames(minGap); }
    // The whole frames that `seconds` take, rounded up: what waits of that length last in the frame loop.
    static int Frames(double seconds) { return static_cast<int>(std::ceil(seconds / FRAME_SECONDS - 1e-6)); }
    static double Seconds(int frames) { return frames * FRAME_SECONDS; }
};

}  // namespace OrcaWorks::TrailKnot::Solver
