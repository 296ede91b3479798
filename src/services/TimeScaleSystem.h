// The game's time scale, optionally changed only for a while.
#pragma once

#include "framework/BaseSystem.h"
#include "platform/async/Routine.h"

namespace OrcaWorks::Systems {

class TimeScaleSystem : public BaseSystem<TimeScaleSystem> {
public:
    // 1 is normal speed; scales game time and the tweens and waits on it, not real time.
    void SetTimeScale(float timeScale);
    // Runs the game at `slowScale` for `delay` seconds of real time, then at 1. A slow-down still running is
    // dropped first, so its restoring step never runs.
    void SetSlower(float slowScale, float delay);

private:
    Platform::Routine RestoreAfter(float delay);

    Platform::RoutineHandle slowRoutine;
};

}  // namespace OrcaWorks::Systems
