#include "frontend/FramePacer.h"

#include <algorithm>

#include "platform/engine/Application.h"

namespace OrcaWorks::Frontend {

FramePacer::Wait FramePacer::After(Clock::time_point frameStart, bool drew) {
    unchanged = drew ? 0 : unchanged + 1;
    const Clock::duration frame = FrameTime(Platform::Application::TargetFrameRate());
    if (unchanged > IDLE_AFTER_FRAMES) return {frameStart + std::max(frame, IDLE_FRAME_TIME), true};
    return {frameStart + frame, false};
}

FramePacer::Clock::duration FramePacer::FrameTime(int framesPerSecond) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / std::max(1, framesPerSecond);
}

}  // namespace OrcaWorks::Frontend
