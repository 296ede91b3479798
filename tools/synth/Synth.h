// The synthesiser's voice: notes of sine partials (with an optional glide, vibrato and filtered noise) under
// soft envelopes, added into a buffer and turned into a clip at a stated loudness. Everything is computed from
// the note values and a fixed noise seed, so the same notes give the same bytes on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace OrcaWorks::Synth {

struct Partial {
    float ratio;  // of the note's frequency
    float amplitude;
};

struct Note {
    float start = 0.0f;      // seconds
    float frequency = 0.0f;  // Hz at the start
    float length = 0.1f;     // seconds until the fade to silence has ended
    float amplitude = 1.0f;
    float attack = 0.002f;  // seconds of raised-cosine rise
    float decay = 0.0f;     // seconds for the level to fall to 1/e; 0 holds it
    float release = 0.01f;  // seconds of raised-cosine fall at the end
    std::vector<Partial> partials = {{1.0f, 1.0f}};
    float glide = 1.0f;          // frequency ratio reached at the end, approached exponentially
    float vibratoRate = 0.0f;    // Hz
    float vibratoDepth = 0.0f;   // fraction of the frequency
    float noise = 0.0f;          // level of noise under the same envelope
    float noiseLowpass = 0.0f;   // Hz; 0 leaves the noise unfiltered
    float noiseHighpass = 0.0f;  // Hz; 0 keeps the lows
};

// A mono buffer at one sample rate. A looping track wraps what sounds past its end into its start, so the
// loop point is seamless.
class Track {
public:
    Track(int sampleRate, float seconds, bool loops);

    void Add(const Note& note);
    int SampleRate() const { return sampleRate; }

    // The clip at the gain that brings its RMS to `targetRms`, or lower where the peak would pass `peakCap`
    // (both of full scale), so no clip clips and all sit at about one loudness.
    Platform::AudioClip ToClip(const std::string& name, float targetRms, float peakCap) const;

private:
    int sampleRate;
    bool loops;
    std::vector<float> samples;
    std::uint32_t noiseSeed = 0x2545F491u;  // advanced per note: each note has its own, fixed, noise
};

// Equal temperament, A4 = 440 Hz at key 69.
float Midi(int key);

}  // namespace OrcaWorks::Synth
