/*
 * Ramps a voice's gain towards a target, one step per frame, scaling samples in place; the gain
 * carries over from one buffer to the next.
 */
#include "platform/audio/VoiceFade.h"

#include <algorithm>
#include <cmath>

namespace OrcaWorks::Platform {

// At 48000 frames a second the ramp takes 288 frames, so a step is 1/288.
VoiceFade::VoiceFade(int sampleRate) : step(1.0f / std::max(1.0f, static_cast<float>(SECONDS * sampleRate))) {}

void VoiceFade::Reset() {
    gain = 1.0f;
    target = 1.0f;
}

void VoiceFade::Apply(std::int16_t* samples, int frames, int channels) {
    if (gain == 1.0f && target == 1.0f) return;
    for (int frame = 0; frame < frames; ++frame) {
        // min and max land exactly on the target, which IsSilent needs for its exact comparison
        // with 0.
        gain = gain < target ? std::min(target, gain + step) : std::max(target, gain - step);
        std::int16_t* first = samples + static_cast<std::ptrdiff_t>(frame) * channels;
        for (int c = 0; c < channels; ++c)
            first[c] = static_cast<std::int16_t>(std::lround(static_cast<float>(first[c]) * gain));
    }
}

}  // namespace OrcaWorks::Platform
