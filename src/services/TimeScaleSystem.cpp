/*
 * Sets the platform's time scale and, for a slow-down, keeps a single routine that returns it to 1
 * after a wait.
 */
#include "services/TimeScaleSystem.h"

#include "platform/async/Wait.h"
#include "platform/engine/Engine.h"

namespace OrcaWorks::Systems {

void TimeScaleSystem::SetTimeScale(float timeScale) { Platform::Time::SetTimeScale(timeScale); }

void TimeScaleSystem::SetSlower(float slowScale, float delay) {
    if (slowRoutine) StopRoutine(slowRoutine);
    SetTimeScale(slowScale);
    slowRoutine = StartRoutine(RestoreAfter(delay));
}

Platform::Routine TimeScaleSystem::RestoreAfter(float delay) {
    co_await Platform::Wait::RealSeconds(delay);
    // Forgets the handle, so the next SetSlower does not stop a routine that has finished.
    slowRoutine = {};
    SetTimeScale(1.0f);
}

}  // namespace OrcaWorks::Systems
