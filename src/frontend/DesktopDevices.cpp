/*
 * Tries sound and haptics separately, so an SdlError from one is logged and does not keep the
 * other, or the browser opener, from being installed.
 */
#include "frontend/DesktopDevices.h"

#include <memory>

#include "frontend/SdlAudioBackend.h"
#include "frontend/SdlHaptics.h"
#include "frontend/SdlWebPageOpener.h"
#include "frontend/SdlWindow.h"
#include "platform/audio/AudioEngine.h"
#include "platform/haptics/HapticsEngine.h"
#include "platform/log/Log.h"
#include "platform/services/WebPage.h"

namespace OrcaWorks::Frontend {

void InstallDesktopDevices() {
    try {
        // The backend is built before SetBackend is entered, so when its constructor throws the
        // engine keeps the one it had.
        Platform::AudioEngine::Current().SetBackend(std::make_unique<SdlAudioBackend>());
    } catch (const SdlError& e) {
        Platform::Log::Warning(std::string("Sound: ") + e.what() + "; the game goes on silent.");
    }
    try {
        Platform::HapticsEngine::Current().SetBackend(std::make_unique<SdlHaptics>());
    } catch (const SdlError& e) {
        Platform::Log::Warning(std::string("Haptics: ") + e.what() + "; vibration is not available.");
    }
    Platform::WebPage::SetOpener(std::make_unique<SdlWebPageOpener>());
}

}  // namespace OrcaWorks::Frontend
