// What the application asks of the device: frame rate, graphics quality, screen sleep and touch handling.
// Headless runs keep the values for the front end to read; nothing here touches a window. The values belong to
// the running engine: a reset brings back those of a fresh start.
#pragma once

#include <string>
#include <vector>

namespace OrcaWorks::Platform {

class Application {
public:
    // Processors the device reports (at least 1).
    static int ProcessorCount();
    // Frames a second the front end paces itself to; 60 until set.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The graphics quality levels by name, lowest first, and the one selected (an index into them).
    static const std::vector<std::string>& QualityNames();
    static int QualityLevel();
    static void SetQualityLevel(int index);  // ignored outside the list

    // Whether the display may dim or lock while the game runs.
    static bool ScreenMaySleep();
    static void SetScreenMaySleep(bool value);
    // Whether touches are also reported as mouse presses.
    static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool value);
};

}  // namespace OrcaWorks::Platform
