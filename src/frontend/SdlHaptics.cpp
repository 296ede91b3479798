/*
 * Plays rumble presets on one game controller by turning each preset into a queue of timed pulses.
 * Play fills the queue with absolute start times and Update sends the pulses that have come due,
 * so a pattern advances only while Update keeps being called. The device watch merely sets an
 * atomic flag, and the next Update answers it with a rescan.
 */
#include "frontend/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "frontend/SdlWindow.h"
#include "platform/log/Log.h"

namespace OrcaWorks::Frontend {

namespace {
// Clamping before scaling keeps the product inside Uint16: 1.5 becomes 1.0 and gives 65535, while
// 0.5 gives 32767.5, which rounds to 32768.
Uint16 Strength(float value) { return static_cast<Uint16>(std::lround(std::clamp(value, 0.0f, 1.0f) * 0xFFFF)); }
}  // namespace

SdlHaptics::SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        throw SdlError(std::string("cannot start the game controller system: ") + SDL_GetError());
    // The watch is in place before the first scan, so a controller plugged in during the scan
    // still raises the flag.
    SDL_AddEventWatch(&SdlHaptics::WatchDevices, this);
    Rescan();
}

SdlHaptics::~SdlHaptics() {
    // The watch goes first because its callback writes to this object.
    SDL_DelEventWatch(&SdlHaptics::WatchDevices, this);
    if (controller != nullptr) SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlHaptics::Play(Platform::HapticPreset preset) {
    if (controller == nullptr) return;
    pending.clear();
    std::uint64_t at = SDL_GetTicks64();
    for (const Platform::RumblePulse& pulse : Platform::RumblePattern::For(preset)) {
        pending.push_back({pulse, at});
        // Start times add up: a 40 ms pulse with a 60 ms pause puts the next pulse 100 ms later.
        at += static_cast<std::uint64_t>(pulse.durationMs + pulse.pauseAfterMs);
    }
    // The first pulse is due already, so it starts now and not at the next frame.
    Update();
}

void SdlHaptics::Update() {
    // Reading and clearing in one step, ahead of the scan, keeps a change that arrives during
    // Rescan for the next call.
    if (devicesChanged.exchange(false)) Rescan();
    if (controller == nullptr) {
        // Dropped so that a controller connected later does not play the rest of an old pattern.
        pending.clear();
        return;
    }
    const std::uint64_t now = SDL_GetTicks64();
    while (!pending.empty() && pending.front().at <= now) {
        const Platform::RumblePulse& pulse = pending.front().pulse;
        SDL_GameControllerRumble(controller, Strength(pulse.lowFrequency), Strength(pulse.highFrequency),
                                 static_cast<Uint32>(pulse.durationMs));
        pending.pop_front();
    }
}

// Called by SDL as events are queued, possibly off the main thread: it only flags the change.
int SdlHaptics::WatchDevices(void* self, SDL_Event* event) {
    if (event->type == SDL_CONTROLLERDEVICEADDED || event->type == SDL_CONTROLLERDEVICEREMOVED)
        static_cast<SdlHaptics*>(self)->devicesChanged = true;
    return 0;
}

void SdlHaptics::Rescan() {
    if (controller != nullptr && SDL_GameControllerGetAttached(controller) == SDL_TRUE) return;
    if (controller != nullptr) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
        Platform::Log::Info("Haptics: controller '" + controllerName + "' disconnected; vibration is not available.");
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index) != SDL_TRUE) continue;
        SDL_GameController* candidate = SDL_GameControllerOpen(index);
        if (candidate == nullptr) continue;
        if (SDL_GameControllerHasRumble(candidate) != SDL_TRUE) {
            SDL_GameControllerClose(candidate);
            continue;
        }
        controller = candidate;
        const char* name = SDL_GameControllerName(candidate);
        controllerName = name != nullptr ? name : "unnamed";
        Platform::Log::Info("Haptics: controller '" + controllerName + "' connected; vibration plays on it.");
        return;
    }
}

}  // namespace OrcaWorks::Frontend
