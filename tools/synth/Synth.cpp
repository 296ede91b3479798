/*
 * Mixes notes into a float buffer one sample at a time, then scales the finished sum to 16-bit
 * PCM. Each added note sums its sine partials and filtered noise, shapes them with the envelope
 * and adds the result to what is already there. Levels are unbounded until the clip is made, since
 * the gain depends on the whole buffer. The order of notes matters, because each one advances the
 * shared noise seed.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OrcaWorks::Synth {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

float RaisedCosine(float t, float span) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / span); }

// Attack, decay and release multiply, so they may overlap in a short note. Decay runs from the
// note's start, not from the end of the attack.
float Envelope(const Note& note, float t) {
    if (t < 0.0f || t >= note.length) return 0.0f;
    float level = 1.0f;
    if (t < note.attack) level *= RaisedCosine(t, note.attack);
    if (note.decay > 0.0f) level *= std::exp(-t / note.decay);
    const float untilEnd = note.length - t;
    if (untilEnd < note.release) level *= RaisedCosine(untilEnd, note.release);
    return level;
}

// xorshift32: white noise in -1..1 from a seed, identical everywhere.
class Noise {
public:
    // A zero state would stay zero through every shift and xor, so it is replaced by 1.
    explicit Noise(std::uint32_t seed) : state(seed != 0 ? seed : 1u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state;
};

// The coefficient of a one-pole low-pass filter at `cutoff` Hz.
float OnePole(float cutoff, int sampleRate) {
    return 1.0f - std::exp(-static_cast<float>(TWO_PI) * cutoff / static_cast<float>(sampleRate));
}

}  // namespace

float Midi(int key) { return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f); }

Track::Track(int sampleRate, float seconds, bool loops)
    : sampleRate(sampleRate), loops(loops), samples(static_cast<std::size_t>(std::lround(seconds * sampleRate))) {}

void Track::Add(const Note& note) {
    const auto first = std::lround(note.start * static_cast<float>(sampleRate));
    const auto count = std::lround(note.length * static_cast<float>(sampleRate));
    const auto size = static_cast<long>(samples.size());
    if (size == 0 || count <= 0) return;
    // Advances for notes without noise too, so inserting a note changes the noise of those added
    // after it.
    noiseSeed = noiseSeed * 1664525u + 1013904223u;
    Noise noise(noiseSeed);
    // A coefficient of 1 makes `low` follow the input exactly; a highpass of 0 keeps `lows` at
    // zero, so nothing is subtracted.
    const float lowpass = note.noiseLowpass > 0.0f ? OnePole(note.noiseLowpass, sampleRate) : 1.0f;
    const float highpass = note.noiseHighpass > 0.0f ? OnePole(note.noiseHighpass, sampleRate) : 0.0f;
    float low = 0.0f, lows = 0.0f;
    std::vector<double> phases(note.partials.size(), 0.0);
    // The logarithm needs a glide above 0. With glide 2 and count 100, sample 50 plays at 1.414
    // times the start frequency.
    const double glidePerSample = std::log(static_cast<double>(note.glide)) / static_cast<double>(count);
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (at >= size) {
            if (!loops) break;
            at %= size;
        }
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        double frequency = note.frequency * std::exp(glidePerSample * static_cast<double>(i));
        if (note.vibratoDepth > 0.0f)
            frequency *= 1.0 + note.vibratoDepth * std::sin(TWO_PI * note.vibratoRate * static_cast<double>(t));
        float value = 0.0f;
        for (std::size_t p = 0; p < note.partials.size(); ++p) {
            value += note.partials[p].amplitude * static_cast<float>(std::sin(phases[p]));
            // Accumulating phase keeps the wave continuous while glide and vibrato change the
            // frequency.
            phases[p] = std::fmod(phases[p] + TWO_PI * frequency * note.partials[p].ratio / sampleRate, TWO_PI);
        }
        if (note.noise > 0.0f) {
            low += lowpass * (noise.Next() - low);
            lows += highpass * (low - lows);
            value += note.noise * (low - lows);
        }
        samples[static_cast<std::size_t>(at)] += note.amplitude * Envelope(note, t) * value;
    }
}

Platform::AudioClip Track::ToClip(const std::string& name, float targetRms, float peakCap) const {
    double squares = 0.0;
    float peak = 0.0f;
    for (float v : samples) {
        squares += static_cast<double>(v) * v;
        peak = std::max(peak, std::abs(v));
    }
    const float rms = samples.empty() ? 0.0f : static_cast<float>(std::sqrt(squares / samples.size()));
    // The smaller gain wins: RMS 0.05 and peak 0.9 with target 0.1 and cap 0.9 give min(2, 1) = 1.
    // Silent or empty buffers have peak 0 and skip the divisions.
    const float gain = peak > 0.0f ? std::min(targetRms / rms, peakCap / peak) : 0.0f;
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [gain](float v) { return static_cast<std::int16_t>(std::lround(v * gain * 32767.0f)); });
    return Platform::AudioClip(name, sampleRate, 1, std::move(pcm));
}

}  // namespace OrcaWorks::Synth
