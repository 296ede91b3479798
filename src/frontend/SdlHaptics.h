// The haptics device of the window game: the first connected game controller that can rumble, played with
// SDL_GameControllerRumble in the pulses of each preset's rumble pattern. Controllers plugged in or out are
// noticed at the next frame.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>

#include <SDL_gamecontroller.h>

#include "platform/haptics/IHapticsBackend.h"
#include "platform/haptics/RumblePattern.h"

union SDL_Event;

namespace OrcaWorks::Frontend {

class SdlHaptics : public Platform::IHapticsBackend {
public:
    // Starts the controller system and opens a controller if one is connected. Throws SdlError when the
    // controller system cannot start.
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool IsSupported() const override { return controller != nullptr; }
    // Replaces the pattern that plays with the preset's.
    void Play(Platform::HapticPreset preset) override;
    void Update() override;

private:
    struct Pending {
        Platform::RumblePulse pulse;
        std::uint64_t at;  // SDL ticks in ms
    };

    static int WatchDevices(void* self, SDL_Event* event);
    // Keeps the open controller while it is attached, else opens the first one that can rumble.
    void Rescan();

    SDL_GameController* controller = nullptr;
    std::string controllerName;
    std::deque<Pending> pending;
    std::atomic<bool> devicesChanged{false};
};

}  // namespace OrcaWorks::Frontend
