/*
 * Holds the application's settings in one value of the running engine's State, so a reset restores
 * the defaults below. The setters only store: a frame rate below 1 becomes 1, and a quality index
 * outside the name list leaves the old one in place.
 */
#include "platform/engine/Application.h"

#include <algorithm>
#include <thread>

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

namespace {
struct ApplicationState {
    int targetFrameRate = 60;
    // An index into QualityNames, here "High"; it must stay inside that list if the list changes.
    int qualityLevel = 2;
    bool screenMaySleep = true;
    bool simulateMouseWithTouches = true;
};

ApplicationState& State() { return Engine::Current().State<ApplicationState>(); }
}  // namespace

// hardware_concurrency may return 0 when the count cannot be determined, which becomes 1 here.
int Application::ProcessorCount() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

int Application::TargetFrameRate() { return State().targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = std::max(1, framesPerSecond); }

const std::vector<std::string>& Application::QualityNames() {
    static const std::vector<std::string> names{"Low", "Medium", "High"};
    return names;
}

int Application::QualityLevel() { return State().qualityLevel; }

void Application::SetQualityLevel(int index) {
    if (index >= 0 && index < static_cast<int>(QualityNames().size())) State().qualityLevel = index;
}

bool Application::ScreenMaySleep() { return State().screenMaySleep; }
void Application::SetScreenMaySleep(bool value) { State().screenMaySleep = value; }
bool Application::SimulateMouseWithTouches() { return State().simulateMouseWithTouches; }
void Application::SetSimulateMouseWithTouches(bool value) { State().simulateMouseWithTouches = value; }

}  // namespace OrcaWorks::Platform
