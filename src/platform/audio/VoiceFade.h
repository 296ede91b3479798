// The short gain ramp a sound device puts on a voice it pauses, stops or resumes, so the signal glides to
// silence (or back) over a few milliseconds instead of jumping there in one sample, which is heard as a click.
#pragma once

#include <cstdint>

namespace OrcaWorks::Platform {

class VoiceFade {
public:
    static constexpr double SECONDS = 0.006;

    // At full gain. `sampleRate` is the device's, in frames a second.
    explicit VoiceFade(int sampleRate);

    // Ramps from the current gain down to silence; what follows the ramp stays silent.
    void FadeOut() { target = 0.0f; }
    // Ramps from the current gain up to full.
    void FadeIn() { target = 1.0f; }
    // Full gain at once: a voice that starts its clip from the beginning (which starts from silence itself).
    void Reset();

    // Multiplies `frames` interleaved frames of `channels` samples by the ramp and moves it on.
    void Apply(std::int16_t* samples, int frames, int channels);

    float Gain() const { return gain; }
    // Faded out to the end: the voice can be paused or stopped without being heard.
    bool IsSilent() const { return target == 0.0f && gain == 0.0f; }

private:
    float step;  // gain change per frame
    float gain = 1.0f;
    float target = 1.0f;
};

}  // namespace OrcaWorks::Platform
