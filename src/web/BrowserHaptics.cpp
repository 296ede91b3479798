/*
 * Turns a haptic preset into the alternating on and off milliseconds of the browser's vibrate
 * call, and does nothing where that call is missing.
 */
#include "web/BrowserHaptics.h"

#include <emscripten.h>

#include <vector>

#include "platform/haptics/RumblePattern.h"

namespace OrcaWorks::Web {

namespace {

EM_JS(int, HasVibrate, (), { return typeof navigator != "undefined" && typeof navigator.vibrate == "function"; });

// HEAP32 counts in 4-byte ints, so the byte address is shifted right by 2; Array.from copies the
// numbers out of WebAssembly memory.
EM_JS(void, Vibrate, (const int* pattern, int count),
      { navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count))); });

}  // namespace

bool BrowserHaptics::IsSupported() const { return HasVibrate() != 0; }

void BrowserHaptics::Play(Platform::HapticPreset preset) {
    if (!IsSupported()) return;
    std::vector<int> pattern;
    for (const Platform::RumblePulse& pulse : Platform::RumblePattern::For(preset)) {
        pattern.push_back(pulse.durationMs);
        pattern.push_back(pulse.pauseAfterMs);
    }
    Vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

}  // namespace OrcaWorks::Web
