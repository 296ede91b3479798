/*
 * Banks real time between calls and pays it out in whole steps, carrying the remainder over.
 */
#include "session/FixedStepClock.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace OrcaWorks::TrailKnot::Session {

int FixedStepClock::StepsFor(double elapsedSeconds) {
    const double step = Platform::Engine::FIXED_DELTA_TIME;
    behind = std::min(behind + std::max(0.0, elapsedSeconds), MAX_CATCH_UP_SECONDS);
    // 0.8 steps behind gives floor(1.05) = 1 step and leaves -0.2, which the next call has to make
    // up first.
    const int steps = static_cast<int>(std::floor(behind / step + SNAP));
    behind -= steps * step;
    return steps;
}

}  // namespace OrcaWorks::TrailKnot::Session
