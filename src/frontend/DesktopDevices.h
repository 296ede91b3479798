// Puts the desktop's sound device, controller rumble and browser behind the engine's interfaces. Whatever
// cannot start is a warning and that part stays silent (the recording stand-ins remain in place).
#pragma once

#include <memory>
#include <string>
#include <thread>

namespace OrcaWorks::Frontend {

class SdlAudioBackend;
class SdlHaptics;

// A sound system that answers slowly can hold the opening of its device for a tenth of a second, so the devices
// may be opened on a thread of their own while the window and the game start, and installed once the game needs
// them.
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

private:
    void Open();

    std::thread opener;
    bool installed = false;
    std::unique_ptr<SdlAudioBackend> audio;
    std::string audioProblem;
    std::unique_ptr<SdlHaptics> haptics;
    std::string hapticsProblem;
};

}  // namespace OrcaWorks::Frontend
