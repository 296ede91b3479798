// How long each frame of the window's loop lasts. A frame lasts at least one period of the application's target
// frame rate (Platform::Application::TargetFrameRate, which the app settings choose), so the game never draws
// faster than asked, with or without a display that paces the renderer. A screen that has shown nothing new for a
// while is looked at less often, and then input wakes the loop at once; a lone change on it (a countdown's next
// second) is looked at once more at the full rate, and the screen is still again unless that showed more. While
// the frames change only a small part of the screen (the tutorial hand), they come at most at
// SMALL_CHANGE_RATE: a full present costs the same however little of it moved.
#pragma once

#include <chrono>

namespace OrcaWorks::Frontend {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // Unchanged frames in a row after which the screen counts as still, and how long a still frame waits at most.
    static constexpr int IDLE_AFTER_FRAMES = 30;
    static constexpr Clock::duration IDLE_FRAME_TIME = std::chrono::milliseconds(50);
    // The share of the screen below which a frame counts as a small change, and the rate such frames keep to.
    static constexpr float SMALL_CHANGE_SHARE = 0.1f;
    static constexpr int SMALL_CHANGE_RATE = 30;

    struct Wait {
        Clock::time_point until;   // the next frame starts no sooner
        bool endsOnInput = false;  // a pending event ends the wait early (a still screen answers at once)
    };

    // The wait after the frame that began at `frameStart`; `drawnShare` is the part of the screen it drew anew,
    // 0 (nothing new) to 1 (SdlWindow::DrawnShare).
    Wait After(Clock::time_point frameStart, float drawnShare);
    // One period of `framesPerSecond` (at least 1).
    static Clock::duration FrameTime(int framesPerSecond);

private:
    int unchanged = 0;  // frames in a row that showed nothing new
};

}  // namespace OrcaWorks::Frontend
