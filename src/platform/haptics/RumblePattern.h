// How each haptic preset feels on a rumble motor pair: a short list of pulses, each a strength for the low-
// and the high-frequency motor, a length, and a pause before the next pulse.
#pragma once

#include <vector>

#include "platform/haptics/HapticPreset.h"

namespace OrcaWorks::Platform {

struct RumblePulse {
    float lowFrequency;   // 0..1, the heavy motor: weight
    float highFrequency;  // 0..1, the light motor: crispness
    int durationMs;
    int pauseAfterMs;
};

class RumblePattern {
public:
    // Impacts are one pulse, heavier from soft and light to heavy; selection is a faint tick; success is two
    // rising taps, warning two even ones and failure three falling ones, so they read apart without looking.
    static const std::vector<RumblePulse>& For(HapticPreset preset);
};

}  // namespace OrcaWorks::Platform
