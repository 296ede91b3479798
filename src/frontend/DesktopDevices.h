// Puts the desktop's sound device, controller rumble and browser behind the engine's interfaces. Whatever
// cannot start is a warning and that part stays silent (the recording stand-ins remain in place).
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace OrcaWorks::Frontend {

class SdlAudioBackend;
class SdlHaptics;

// A sound system that answers slowly can hold the opening of its device for a tenth of a second, so the devices
// may be opened on a thread of their own while the window and the game start, and installed once they are open:
// the first picture need not wait for them, and what the game plays meanwhile goes on on the device
// (AudioEngine::SetBackend).
class DesktopDevices {
public:
    DesktopDevices();
    ~DesktopDevices();  // waits for an opening under way; what was opened and not installed is closed
    DesktopDevices(const DesktopDevices&) = delete;
    DesktopDevices& operator=(const DesktopDevices&) = delete;

    // Starts opening the sound device and controller rumble on a thread of their own. Only once SDL's video system
    // runs (it starts the event queue the others share) and while the calling thread starts no other SDL system.
    void OpenInBackground();
    // Waits for that opening, or opens them here when it was not started, and installs them in the running engine
    // with a warning for each that could not start. Once.
    void Install();
    // Installs them as Install does once the opening started in the background has finished, without waiting for
    // it; true once they are installed.
    bool InstallIfOpened();

private:
    void Open();

    std::thread opener;
    std::atomic<bool> opened = false;  // the opener has finished
    bool installed = false;
    std::unique_ptr<SdlAudioBackend> audio;
    std::string audioProblem;
    std::unique_ptr<SdlHaptics> haptics;
    std::string hapticsProblem;
};

}  // namespace OrcaWorks::Frontend
