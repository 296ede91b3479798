/*
 * Keeps the application settings in the engine's state and pushes them to the platform when the
 * system starts. Because the accessors are static, settings can be stored before any instance
 * exists, and Initialize then reads what is there. Storing new settings later reapplies only the
 * log filter; frame rate and quality change when their own setters are called.
 */
#include "services/AppSystem.h"

#include <algorithm>
#include <string>

#include "persistence/SaveSystem.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/async/Wait.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"

namespace OrcaWorks::Systems {

using Platform::Application;

namespace {
constexpr int NARROW_SCREEN_WIDTH = 600;
constexpr int LOW_FRAME_RATE = 30;
constexpr int FRAME_RATE = 60;

AppSettings& CurrentSettings() { return Platform::Engine::Current().State<AppSettings>(); }

const char* QualityName(AppQuality quality) {
    switch (quality) {
        case AppQuality::Low: return "Low";
        case AppQuality::Medium: return "Medium";
        // High leaves the switch, so the final return also covers a value outside the enumerators.
        case AppQuality::High: break;
    }
    return "High";
}
}  // namespace

void AppSystem::SetAppSettings(const AppSettings& settings) {
    CurrentSettings() = settings;
    SetLogType();
}

const AppSettings& AppSystem::Settings() { return CurrentSettings(); }

void AppSystem::Initialize() {
    BaseSystem<AppSystem>::Initialize();
    SetFrameRate(Settings().targetFrameRate);
    SetQuality();
    SetLogType();
    // The save system gets a function instead of a value, so it reads the format that is current
    // at the time of each call.
    SaveSystem::SetSaveFormatSource([] { return Settings().saveFormat; });
    Platform::TweenManager::Current().SetCapacity(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    Application::SetScreenMaySleep(false);
    Application::SetSimulateMouseWithTouches(false);
}

void AppSystem::SetFrameRate(std::optional<int> targetRate) {
    if (targetRate) {
        Application::SetTargetFrameRate(*targetRate);
        return;
    }
    // Both conditions must hold, and a width of exactly 600 still counts as narrow; one processor
    // with 601 pixels gets 60.
    const bool slowDevice = Application::ProcessorCount() == 1 && Platform::Screen::Width() <= NARROW_SCREEN_WIDTH;
    Application::SetTargetFrameRate(slowDevice ? LOW_FRAME_RATE : FRAME_RATE);
}

void AppSystem::SetQuality() {
    const auto& names = Application::QualityNames();
    const auto it = std::find(names.begin(), names.end(), std::string(QualityName(Settings().qualityLevel)));
    // A product whose quality list lacks the name keeps the level it has.
    if (it != names.end()) Application::SetQualityLevel(static_cast<int>(it - names.begin()));
}

void AppSystem::SetLogType() { Platform::Log::SetFilter(Settings().logFilterType); }

Platform::Routine AppSystem::CleanMemory() {
    UnloadUnusedAssets();
    co_await Platform::Wait::NextFrame();
}

void AppSystem::UnloadUnusedAssets() { Platform::AssetCatalog::Current().UnloadUnusedAssets(); }

}  // namespace OrcaWorks::Systems
