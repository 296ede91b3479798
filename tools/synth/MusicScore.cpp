/*
 * Composes the music as timed notes and renders them to one clip. Render walks the sections in
 * order and moves a start time along; AddBar lays down the accompaniment for each chord, and
 * AddPhrase places the melody over it where the section has one. Both build their notes with Voice
 * and add them to the same Track. Amplitudes matter only in relation to one another, because
 * ToClip brings the finished mix to RMS.
 */
#include "MusicScore.h"

#include <array>
#include <cstddef>
#include <vector>

#include "Synth.h"

namespace OrcaWorks::Synth {

namespace {

constexpr float BAR = 4.0f * MusicScore::BEAT;
constexpr float EIGHTH = MusicScore::BEAT / 2.0f;
constexpr float RMS = 0.1f;  // a little under the effects, which must be heard over it
constexpr float PEAK_CAP = 0.8f;

struct Chord {
    std::array<int, 3> keys;  // the pad's voicing around middle C
    int root;                 // the bass
};

const Chord C{{60, 64, 67}, 36};
const Chord Am{{57, 60, 64}, 33};
const Chord F{{53, 57, 60}, 41};
const Chord G{{55, 59, 62}, 43};
const Chord Em{{52, 55, 59}, 40};
const Chord Dm{{50, 53, 57}, 38};

// One key per eighth note, 0 a rest; each phrase is four bars.
using Phrase = std::array<int, 32>;
const Phrase HOME_CALL = {72, 0, 76, 79, 76, 0,  74, 72, 69, 0, 72, 76, 74, 0, 72, 69,
                          72, 0, 69, 67, 69, 72, 74, 0,  74, 0, 71, 74, 79, 0, 76, 74};
const Phrase HOME_ANSWER = {76, 0, 79, 0,  81, 79, 76, 0, 76, 0, 72, 0,  69, 72, 76, 0,
                            77, 0, 76, 72, 69, 0,  72, 0, 74, 0, 0,  71, 74, 79, 74, 0};
const Phrase AWAY_CALL = {81, 0, 79, 77, 76, 0, 77, 0,  79, 0, 74, 0,  71, 74, 79, 0,
                          79, 0, 76, 0,  71, 0, 76, 79, 81, 0, 76, 72, 69, 0,  0,  0};
const Phrase AWAY_ANSWER = {77, 0, 74, 0, 69, 74, 77, 0,  79, 0, 74, 71, 67, 0, 71, 74,
                            76, 0, 72, 0, 79, 0,  76, 72, 74, 0, 0,  0,  71, 0, 74, 0};

// One chord per bar, so four sections of eight give the 32 bars that size the track; adding or
// removing a section means changing MusicScore::BARS too. firstPhrase alone decides whether there
// is a melody, and secondPhrase is dereferenced along with it, so set both or neither.
struct Section {
    std::array<Chord, 8> chords;
    const Phrase* firstPhrase;  // null: no melody
    const Phrase* secondPhrase;
    bool kick, shaker, arpeggio;
};

// Home, away, home again with more going on, and a sparse bridge that leads back to the start.
const std::array<Section, 4> SECTIONS = {{
    {{C, Am, F, G, C, Am, F, G}, &HOME_CALL, &HOME_ANSWER, true, false, false},
    {{F, G, Em, Am, Dm, G, C, G}, &AWAY_CALL, &AWAY_ANSWER, true, true, false},
    {{C, Am, F, G, C, Am, F, G}, &HOME_CALL, &HOME_ANSWER, true, true, true},
    {{Am, F, C, G, Am, F, Dm, G}, nullptr, nullptr, false, false, true},
}};

const std::vector<Partial> PAD = {{1.0f, 1.0f}, {2.0f, 0.12f}, {3.0f, 0.04f}};
const std::vector<Partial> PLUCK = {{1.0f, 1.0f}, {2.0f, 0.3f}, {3.0f, 0.08f}};
const std::vector<Partial> BASS = {{1.0f, 1.0f}, {2.0f, 0.25f}, {3.0f, 0.05f}};
const std::vector<Partial> ARP = {{1.0f, 1.0f}, {2.0f, 0.1f}};

Note Voice(float start, int key, float length, float amplitude, float attack, float decay, float release,
           const std::vector<Partial>& partials) {
    Note note;
    note.start = start;
    note.frequency = Midi(key);
    note.length = length;
    note.amplitude = amplitude;
    note.attack = attack;
    note.decay = decay;
    note.release = release;
    note.partials = partials;
    return note;
}

void AddBar(Track& track, float start, const Chord& chord, const Section& section, bool lastHalf) {
    // The pad lasts 0.4 s beyond its 2 s bar, so it overlaps the 0.35 s attack of the next chord
    // and covers the change of harmony.
    for (int key : chord.keys) track.Add(Voice(start, key, BAR + 0.4f, 0.15f, 0.35f, 0.0f, 0.7f, PAD));
    const bool bridge = section.firstPhrase == nullptr;
    // In the bridge the step of 4 gives a single bass note held for the whole bar; elsewhere beats
    // 0 and 2 each get a 1 s note, which is exactly two beats.
    for (int beat = 0; beat < 4; beat += bridge ? 4 : 2)
        track.Add(Voice(start + static_cast<float>(beat) * MusicScore::BEAT, chord.root, bridge ? BAR : 1.0f, 0.5f,
                        0.006f, bridge ? 0.9f : 0.4f, 0.3f, BASS));
    if (section.kick || (bridge && lastHalf)) {
        for (int beat : {0, 2}) {
            Note kick = Voice(start + static_cast<float>(beat) * MusicScore::BEAT, 45, 0.22f, 0.55f, 0.002f, 0.07f,
                              0.08f, {{1.0f, 1.0f}});
            // Replaces the pitch that Voice derived from key 45, so that key has no effect on the
            // sound. A glide below 1 makes the tone fall.
            kick.frequency = 120.0f;
            kick.glide = 0.4f;
            track.Add(kick);
        }
    }
    if (section.shaker) {
        // Odd eighths fall between the beats: 0.25, 0.75, 1.25 and 1.75 s into the bar.
        for (int eighth = 1; eighth < 8; eighth += 2) {
            Note shaker = Voice(start + static_cast<float>(eighth) * EIGHTH, 0, 0.06f, 0.2f, 0.004f, 0.015f, 0.02f, {});
            shaker.noise = 1.0f;
            shaker.noiseHighpass = 2500.0f;
            track.Add(shaker);
        }
    }
    if (section.arpeggio) {
        // Runs up and down the chord an octave above the pad: for C this plays 72, 76, 79, 76,
        // twice in a bar.
        const std::array<int, 8> order = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int eighth = 0; eighth < 8; ++eighth)
            track.Add(Voice(start + static_cast<float>(eighth) * EIGHTH,
                            chord.keys[static_cast<std::size_t>(order[static_cast<std::size_t>(eighth)])] + 12, 0.4f,
                            bridge ? 0.2f : 0.12f, 0.005f, 0.15f, 0.15f, ARP));
    }
}

void AddPhrase(Track& track, float start, const Phrase& phrase) {
    // The index counts rests too, since it alone sets the time: in HOME_CALL the 76 at index 2
    // starts 0.5 s into the phrase.
    for (std::size_t i = 0; i < phrase.size(); ++i)
        if (phrase[i] != 0)
            track.Add(
                Voice(start + static_cast<float>(i) * EIGHTH, phrase[i], 0.9f, 0.3f, 0.008f, 0.28f, 0.25f, PLUCK));
}

}  // namespace

Platform::AudioClip MusicScore::Render() {
    Track track(SAMPLE_RATE, static_cast<float>(BARS) * BAR, true);
    float start = 0.0f;
    for (const Section& section : SECTIONS) {
        for (std::size_t bar = 0; bar < section.chords.size(); ++bar)
            AddBar(track, start + static_cast<float>(bar) * BAR, section.chords[bar], section, bar >= 4);
        if (section.firstPhrase != nullptr) {
            AddPhrase(track, start, *section.firstPhrase);
            AddPhrase(track, start + 4.0f * BAR, *section.secondPhrase);
        }
        // Eight bars of 2 s each, so the sections begin at 0, 16, 32 and 48 s and the last one
        // ends at the track's 64 s.
        start += static_cast<float>(section.chords.size()) * BAR;
    }
    return track.ToClip("music_loop", RMS, PEAK_CAP);
}

}  // namespace OrcaWorks::Synth
