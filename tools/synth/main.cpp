// trailknot_synth: renders the game's sound effects and its music loop into WAV files, the same bytes every
// run. Run it after changing a sound and commit the result:
//
//   cmake --build --preset default --target trailknot_synth && build/default/tools/synth/trailknot_synth content/audio
//
// Every sound is sine partials under a soft envelope (a raised-cosine attack, an exponential decay and a
// raised-cosine fade to silence), so nothing starts or stops with a click. The music loop renders each
// note's tail past the loop end into the loop's start, so the loop point is seamless.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "platform/storage/FileSystem.h"

namespace {

using OrcaWorks::Platform::AudioClip;
using OrcaWorks::Platform::FileSystem;
using OrcaWorks::Platform::WavFile;

constexpr int SAMPLE_RATE = 44100;
constexpr float PEAK = 0.70f;  // about -3 dB full scale: loud enough, far from clipping

struct Partial {
    float ratio;  // of the note's frequency
    float amplitude;
};

struct Note {
    float start;      // seconds
    float frequency;  // Hz
    float length;     // seconds until the fade to silence has ended
    float amplitude;
    float attack;   // seconds of raised-cosine rise
    float decay;    // seconds for the level to fall to 1/e; 0 holds it
    float release;  // seconds of raised-cosine fall at the end
    std::vector<Partial> partials;
};

float Envelope(const Note& note, float t) {
    if (t < 0.0f || t >= note.length) return 0.0f;
    float level = 1.0f;
    if (t < note.attack) level *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / note.attack);
    if (note.decay > 0.0f) level *= std::exp(-t / note.decay);
    const float untilEnd = note.length - t;
    if (untilEnd < note.release) level *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * untilEnd / note.release);
    return level;
}

// Adds the note into `buffer`; with `wrap` the part past the end comes in again at the start (loops).
void Render(std::vector<float>& buffer, const Note& note, bool wrap) {
    const auto first = static_cast<long>(note.start * SAMPLE_RATE);
    const auto count = static_cast<long>(note.length * SAMPLE_RATE);
    const auto size = static_cast<long>(buffer.size());
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (at >= size) {
            if (!wrap) break;
            at %= size;
        }
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        float value = 0.0f;
        for (const Partial& p : note.partials)
            value += p.amplitude * std::sin(2.0f * std::numbers::pi_v<float> * note.frequency * p.ratio * t);
        buffer[static_cast<std::size_t>(at)] += note.amplitude * Envelope(note, t) * value;
    }
}

float Midi(int key) { return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f); }

AudioClip ToClip(const std::string& name, const std::vector<float>& buffer, float peak) {
    float highest = 0.0f;
    for (float v : buffer) highest = std::max(highest, std::abs(v));
    const float gain = highest > 0.0f ? peak / highest : 0.0f;
    std::vector<std::int16_t> samples(buffer.size());
    std::transform(buffer.begin(), buffer.end(), samples.begin(),
                   [gain](float v) { return static_cast<std::int16_t>(std::lround(v * gain * 32767.0f)); });
    return AudioClip(name, SAMPLE_RATE, 1, std::move(samples));
}

std::vector<float> Buffer(float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * SAMPLE_RATE)); }

// A short wooden tick: a high tone with a quieter overtone, gone in 45 ms.
AudioClip Click() {
    auto buffer = Buffer(0.06f);
    Render(buffer, {0.0f, 1650.0f, 0.045f, 1.0f, 0.002f, 0.012f, 0.01f, {{1.0f, 1.0f}, {2.76f, 0.25f}}}, false);
    return ToClip("click", buffer, 0.55f);
}

// Two soft notes a fourth apart: rising when switched on, falling when switched off.
AudioClip Toggle(const std::string& name, int firstKey, int secondKey) {
    auto buffer = Buffer(0.22f);
    const std::vector<Partial> tone = {{1.0f, 1.0f}, {2.0f, 0.18f}};
    Render(buffer, {0.0f, Midi(firstKey), 0.11f, 0.8f, 0.004f, 0.05f, 0.03f, tone}, false);
    Render(buffer, {0.065f, Midi(secondKey), 0.15f, 1.0f, 0.004f, 0.06f, 0.05f, tone}, false);
    return ToClip(name, buffer, 0.55f);
}

// A small bell for gold counting up: bright, with the slightly inharmonic overtones of a struck bar.
AudioClip CurrencyTick() {
    auto buffer = Buffer(0.16f);
    Render(buffer, {0.0f, Midi(96), 0.15f, 1.0f, 0.002f, 0.04f, 0.04f, {{1.0f, 1.0f}, {2.32f, 0.35f}, {4.25f, 0.12f}}},
           false);
    return ToClip("currency_tick", buffer, 0.5f);
}

// Four bars at 100 beats a minute over C, A minor, F and G: a soft pad, a plucked bass on the strong beats and
// a pentatonic melody in eighths. 9.6 seconds, looped by the game.
AudioClip MusicLoop() {
    constexpr float BEAT = 0.6f;
    constexpr float BAR = 4.0f * BEAT;
    auto buffer = Buffer(4.0f * BAR);
    const std::vector<std::vector<int>> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const std::vector<int> roots = {36, 33, 29, 31};
    const std::vector<Partial> pad = {{1.0f, 1.0f}, {2.0f, 0.12f}, {3.0f, 0.04f}};
    const std::vector<Partial> pluck = {{1.0f, 1.0f}, {2.0f, 0.3f}, {3.0f, 0.08f}};
    const std::vector<Partial> bass = {{1.0f, 1.0f}, {2.0f, 0.2f}};
    // Melody: one key per eighth note, 0 a rest; the C major pentatonic around the chords.
    const std::vector<int> melody = {72, 0, 76, 79, 76, 0,  74, 72,  //
                                     69, 0, 72, 76, 74, 0,  72, 69,  //
                                     72, 0, 69, 67, 69, 72, 74, 0,   //
                                     74, 0, 71, 74, 79, 0,  76, 74};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const float start = static_cast<float>(bar) * BAR;
        for (int key : chords[bar]) Render(buffer, {start, Midi(key), BAR + 0.4f, 0.16f, 0.35f, 0.0f, 0.7f, pad}, true);
        for (int beat : {0, 2})
            Render(buffer,
                   {start + static_cast<float>(beat) * BEAT, Midi(roots[bar]), 1.1f, 0.55f, 0.006f, 0.45f, 0.3f, bass},
                   true);
    }
    for (std::size_t i = 0; i < melody.size(); ++i) {
        if (melody[i] == 0) continue;
        Render(buffer, {static_cast<float>(i) * BEAT / 2.0f, Midi(melody[i]), 0.9f, 0.32f, 0.008f, 0.28f, 0.25f, pluck},
               true);
    }
    return ToClip("music_loop", buffer, PEAK);
}

void Write(const std::string& directory, const AudioClip& clip) {
    const std::string path = FileSystem::Join(directory, clip.Name() + ".wav");
    FileSystem::WriteAllBytes(path, WavFile::Encode(clip));
    std::cout << path << ": " << clip.Length() << " s\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: trailknot_synth OUTPUT_DIR\n";
        return 2;
    }
    try {
        FileSystem::CreateDirectory(argv[1]);
        for (const AudioClip& clip :
             {Click(), Toggle("toggle_on", 76, 81), Toggle("toggle_off", 81, 76), CurrencyTick(), MusicLoop()})
            Write(argv[1], clip);
    } catch (const std::exception& e) {
        std::cerr << "trailknot_synth: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
