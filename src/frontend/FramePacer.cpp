/*
 * Turns each frame's drawn share into a deadline counted from that frame's start, with the run of
 * unchanged frames as its only memory.
 */
#include "frontend/FramePacer.h"

#include <algorithm>

#include "platform/engine/Application.h"

namespace OrcaWorks::Frontend {

FramePacer::Wait FramePacer::After(Clock::time_point frameStart, float drawnShare) {
    const bool drew = drawnShare > 0.0f;
    const bool wasStill = unchanged > IDLE_AFTER_FRAMES;
    if (!drew)
        ++unchanged;
    else
        unchanged = wasStill ? IDLE_AFTER_FRAMES : 0;
    Clock::duration frame = FrameTime(Platform::Application::TargetFrameRate());
    if (drew && drawnShare < SMALL_CHANGE_SHARE) frame = std::max(frame, FrameTime(SMALL_CHANGE_RATE));
    if (unchanged > IDLE_AFTER_FRAMES) return {frameStart + std::max(frame, IDLE_FRAME_TIME), true};
    return {frameStart + frame, false};
}

FramePacer::Clock::duration FramePacer::FrameTime(int framesPerSecond) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / std::max(1, framesPerSecond);
}

}  // namespace OrcaWorks::Frontend
