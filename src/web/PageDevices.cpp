/*
 * Hands the browser's sound, vibration and tab opener to the engine's global access points, and
 * passes the unlocking of sound on to the audio backend.
 */
#include "web/PageDevices.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/audio/AudioEngine.h"
#include "platform/haptics/HapticsEngine.h"
#include "platform/log/Log.h"
#include "platform/services/WebPage.h"
#include "web/BrowserHaptics.h"
#include "web/BrowserPageOpener.h"
#include "web/OpenAlAudioBackend.h"

namespace OrcaWorks::Web {

void InstallPageDevices() {
    // The backend's constructor throws before SetBackend is reached, so the one already in place
    // stays; vibration and tabs are installed either way.
    try {
        Platform::AudioEngine::Current().SetBackend(std::make_unique<OpenAlAudioBackend>());
    } catch (const std::runtime_error& e) {
        Platform::Log::Warning(std::string("Sound: ") + e.what() + "; the game goes on silent.");
    }
    Platform::HapticsEngine::Current().SetBackend(std::make_unique<BrowserHaptics>());
    Platform::WebPage::SetOpener(std::make_unique<BrowserPageOpener>());
}

void UnlockAudio() { OpenAlAudioBackend::Unlock(); }

}  // namespace OrcaWorks::Web
