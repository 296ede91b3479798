/*
 * Opens the sound and haptics back ends, on a helper thread or on the caller's, and hands them to
 * the engine on the thread that calls Install. Open fills only this object's members, and Install
 * joins the helper before it reads them, so they need no lock.
 */
#include "frontend/DesktopDevices.h"

#include "frontend/SdlAudioBackend.h"
#include "frontend/SdlHaptics.h"
#include "frontend/SdlWebPageOpener.h"
#include "frontend/SdlWindow.h"
#include "platform/audio/AudioEngine.h"
#include "platform/haptics/HapticsEngine.h"
#include "platform/log/Log.h"
#include "platform/services/WebPage.h"

namespace OrcaWorks::Frontend {

DesktopDevices::DesktopDevices() = default;

DesktopDevices::~DesktopDevices() {
    // Open writes to members of this object, so the thread must end before they are destroyed.
    if (opener.joinable()) opener.join();
}

void DesktopDevices::OpenInBackground() {
    if (installed || opener.joinable()) return;
    opener = std::thread([this] { Open(); });
}

// Touches neither the engine nor the log, so that it may run beside the game's start.
void DesktopDevices::Open() {
    try {
        audio = std::make_unique<SdlAudioBackend>();
    } catch (const SdlError& e) {
        audioProblem = e.what();
    }
    try {
        haptics = std::make_unique<SdlHaptics>();
    } catch (const SdlError& e) {
        hapticsProblem = e.what();
    }
    opened = true;
}

bool DesktopDevices::InstallIfOpened() {
    // With no background opening started, this opens the devices on the spot and so can block.
    if (!installed && (!opener.joinable() || opened)) Install();
    return installed;
}

void DesktopDevices::Install() {
    if (installed) return;
    installed = true;
    if (opener.joinable())
        opener.join();
    else
        Open();
    if (audio)
        Platform::AudioEngine::Current().SetBackend(std::move(audio));
    else
        Platform::Log::Warning("Sound: " + audioProblem + "; the game goes on silent.");
    if (haptics)
        Platform::HapticsEngine::Current().SetBackend(std::move(haptics));
    else
        Platform::Log::Warning("Haptics: " + hapticsProblem + "; vibration is not available.");
    Platform::WebPage::SetOpener(std::make_unique<SdlWebPageOpener>());
}

}  // namespace OrcaWorks::Frontend
