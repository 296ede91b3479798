#include "SoundEffects.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "Synth.h"

namespace OrcaWorks::Synth {

namespace {

constexpr float RMS = 0.11f;        // about -19 dB full scale: every effect at one loudness
constexpr float PEAK_CAP = 0.89f;   // about -1 dB full scale: short, sharp sounds stop here instead
constexpr float QUIET_RMS = 0.07f;  // the small, frequent ones (ticks, taps) sit a little lower

const std::vector<Partial> PURE = {{1.0f, 1.0f}};
const std::vector<Partial> SOFT = {{1.0f, 1.0f}, {2.0f, 0.18f}};
const std::vector<Partial> BRIGHT = {{1.0f, 1.0f}, {2.0f, 0.3f}, {3.0f, 0.1f}};
const std::vector<Partial> BELL = {{1.0f, 1.0f}, {2.32f, 0.35f}, {4.25f, 0.12f}};  // a struck bar
const std::vector<Partial> METAL = {{1.0f, 1.0f}, {2.76f, 0.6f}, {5.40f, 0.4f}, {8.93f, 0.2f}};
const std::vector<Partial> WOOD = {{1.0f, 1.0f}, {2.76f, 0.25f}};
const std::vector<Partial> REED = {{1.0f, 1.0f}, {3.0f, 0.33f}, {5.0f, 0.2f}, {7.0f, 0.14f}};  // odd: hollow

// One effect: its file name, its length, the loudness it is brought to and its notes, in the order they are
// added (each note's noise comes from the next seed, so the order is part of the sound).
struct Design {
    std::string name;
    float seconds;
    float rms;
    std::vector<Note> notes;
};

// How a tone moves, and how it starts and ends, where it differs from a plain struck tone.
struct Shape {
    float glide = 1.0f;
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
    float attack = 0.002f;
    float release = 0.0f;  // 0: the last 30 % of the length
};

Note Tone(float start, float frequency, float length, float amplitude, float decay,
          const std::vector<Partial>& partials, Shape shape = {}) {
    Note note;
    note.start = start;
    note.frequency = frequency;
    note.length = length;
    note.amplitude = amplitude;
    note.attack = shape.attack;
    note.decay = decay;
    note.release = shape.release > 0.0f ? shape.release : length * 0.3f;
    note.partials = partials;
    note.glide = shape.glide;
    note.vibratoRate = shape.vibratoRate;
    note.vibratoDepth = shape.vibratoDepth;
    return note;
}

Note Hiss(float start, float length, float amplitude, float decay, float lowpass, float highpass, Shape shape = {}) {
    Note note = Tone(start, 0.0f, length, amplitude, decay, {}, shape);
    note.noise = 1.0f;
    note.noiseLowpass = lowpass;
    note.noiseHighpass = highpass;
    return note;
}

// Tones `step` seconds apart from `start`, one for each key.
std::vector<Note> Run(float start, float step, std::initializer_list<int> keys, float length, float amplitude,
                      float decay, const std::vector<Partial>& partials, Shape shape = {}) {
    std::vector<Note> notes;
    int i = 0;
    for (int key : keys)
        notes.push_back(
            Tone(start + step * static_cast<float>(i++), Midi(key), length, amplitude, decay, partials, shape));
    return notes;
}

std::vector<Note> Join(std::vector<Note> notes, const std::vector<Note>& more) {
    notes.insert(notes.end(), more.begin(), more.end());
    return notes;
}

// The interface: a short wooden tick, two notes a fourth apart for a switch (rising on, falling off) and a small
// bell for the gold counter.
Design Click() { return {"click", 0.06f, QUIET_RMS, {Tone(0.0f, 1650.0f, 0.045f, 1.0f, 0.012f, WOOD)}}; }

Design Toggle(const std::string& name, int firstKey, int secondKey) {
    return {name,
            0.22f,
            RMS,
            {Tone(0.0f, Midi(firstKey), 0.11f, 0.8f, 0.05f, SOFT),
             Tone(0.065f, Midi(secondKey), 0.15f, 1.0f, 0.06f, SOFT)}};
}

Design CurrencyTick() { return {"currency_tick", 0.16f, QUIET_RMS, {Tone(0.0f, Midi(96), 0.15f, 1.0f, 0.04f, BELL)}}; }

// A tap that sends a character off: a quick rising blip.
Design Tap() { return {"tap", 0.1f, QUIET_RMS, {Tone(0.0f, 620.0f, 0.09f, 1.0f, 0.05f, SOFT, {.glide = 1.6f})}}; }

// A tap with no way out: a low, hollow "uh-uh", falling.
Design NoRoute() {
    return {"no_route",
            0.3f,
            RMS,
            {Tone(0.0f, Midi(50), 0.12f, 1.0f, 0.0f, REED),
             Tone(0.14f, Midi(47), 0.15f, 1.0f, 0.0f, REED, {.glide = 0.94f})}};
}

// A snake settling into a slot: a soft low knock.
Design Arrive() {
    return {"arrive", 0.14f, QUIET_RMS, {Tone(0.0f, 300.0f, 0.13f, 1.0f, 0.035f, WOOD, {.glide = 0.8f})}};
}

// A base character bursting at the end of its walk: a bubble pop (a falling tone over a breath of noise).
Design Burst() {
    return {"burst",
            0.2f,
            RMS,
            {Tone(0.0f, 950.0f, 0.16f, 1.0f, 0.05f, PURE, {.glide = 0.35f}),
             Hiss(0.0f, 0.08f, 0.35f, 0.02f, 4000.0f, 800.0f)}};
}

// A target slot taken: a bright bell.
Design SlotFill() { return {"slot_fill", 0.35f, RMS, {Tone(0.0f, Midi(88), 0.34f, 1.0f, 0.1f, BELL)}}; }

// A full group flying off: a quick rising major arpeggio with a shimmer.
Design GroupComplete() {
    return {"group_complete", 0.75f, RMS,
            Join(Run(0.0f, 0.06f, {72, 76, 79, 84}, 0.55f, 0.8f, 0.2f, BRIGHT),
                 {Tone(0.24f, Midi(96), 0.5f, 0.25f, 0.15f, BELL, {.vibratoRate = 9.0f, .vibratoDepth = 0.01f})})};
}

// The next group sliding in (half a second): a soft whoosh that lands on a low note as the slide ends.
Design GroupSlide() {
    return {"group_slide",
            0.62f,
            RMS,
            {Hiss(0.0f, 0.5f, 1.0f, 0.0f, 1800.0f, 300.0f, {.attack = 0.25f, .release = 0.2f}),
             Tone(0.45f, Midi(55), 0.16f, 0.6f, 0.05f, SOFT)}};
}

// A star picked up: a high sparkle; the game raises its pitch along a sweep.
Design Star() {
    return {"star",
            0.2f,
            QUIET_RMS,
            {Tone(0.0f, Midi(93), 0.19f, 1.0f, 0.05f, BELL), Tone(0.03f, Midi(100), 0.15f, 0.4f, 0.04f, PURE)}};
}

// Ice cracking: three dry snaps of high noise over a glassy ping.
Design IceCrack() {
    return {"ice_crack",
            0.18f,
            RMS,
            {Hiss(0.0f, 0.03f, 1.0f, 0.006f, 9000.0f, 2500.0f), Hiss(0.035f, 0.03f, 1.0f, 0.006f, 9000.0f, 2500.0f),
             Hiss(0.09f, 0.03f, 1.0f, 0.006f, 9000.0f, 2500.0f), Tone(0.0f, 2300.0f, 0.08f, 0.3f, 0.02f, METAL)}};
}

// Ice breaking: a shatter, then glassy tinkles falling away.
Design IceBreak() {
    return {"ice_break", 0.6f, RMS,
            Join({Hiss(0.0f, 0.25f, 1.0f, 0.06f, 9000.0f, 1500.0f)},
                 Run(0.03f, 0.07f, {100, 96, 103, 98, 105}, 0.3f, 0.35f, 0.07f, METAL))};
}

// A barrel bursting open: a wooden crack over a low thump.
Design BarrelOpen() {
    return {"barrel_open",
            0.4f,
            RMS,
            {Tone(0.0f, 140.0f, 0.3f, 1.0f, 0.08f, SOFT, {.glide = 0.5f}),
             Hiss(0.0f, 0.12f, 0.8f, 0.03f, 3000.0f, 400.0f), Tone(0.01f, 520.0f, 0.1f, 0.5f, 0.025f, WOOD)}};
}

// A bomb's count: a clock tick; in its last moves a sharper, higher double beep.
Design BombTick() {
    return {"bomb_tick",
            0.09f,
            QUIET_RMS,
            {Tone(0.0f, 1250.0f, 0.05f, 1.0f, 0.01f, WOOD), Tone(0.0f, 625.0f, 0.08f, 0.5f, 0.02f, PURE)}};
}

Design BombTickUrgent() {
    return {"bomb_tick_urgent", 0.24f, RMS,
            Run(0.0f, 0.11f, {93, 93}, 0.08f, 1.0f, 0.0f, REED, {.attack = 0.003f, .release = 0.02f})};
}

// The explosion: a long low boom with a rush of noise.
Design BombExplode() {
    return {"bomb_explode",
            1.2f,
            RMS,
            {Tone(0.0f, 110.0f, 1.1f, 1.0f, 0.3f, SOFT, {.glide = 0.35f}),
             Hiss(0.0f, 1.1f, 1.2f, 0.25f, 2500.0f, 0.0f, {.attack = 0.004f})}};
}

// A pipe pushing out its next character: a rising, wobbling "bloop".
Design PipeRelease() {
    return {"pipe_release",
            0.32f,
            RMS,
            {Tone(0.0f, 260.0f, 0.3f, 1.0f, 0.0f, SOFT,
                  {.glide = 2.6f, .vibratoRate = 18.0f, .vibratoDepth = 0.04f, .attack = 0.01f, .release = 0.1f})}};
}

// The drone taking off: a buzzing whir that swells and fades.
Design DroneFly() {
    return {"drone_fly",
            0.8f,
            RMS,
            {Tone(0.0f, 190.0f, 0.8f, 1.0f, 0.0f, REED,
                  {.glide = 1.15f, .vibratoRate = 30.0f, .vibratoDepth = 0.015f, .attack = 0.25f, .release = 0.3f})}};
}

// The cage landing on a character: a metallic clank.
Design CageDrop() {
    return {"cage_drop",
            0.5f,
            RMS,
            {Tone(0.0f, 420.0f, 0.48f, 1.0f, 0.12f, METAL), Hiss(0.0f, 0.04f, 0.5f, 0.01f, 6000.0f, 1000.0f)}};
}

// The countdown's last ten seconds: a woodblock each second, higher and sharper in the last three.
Design CountdownTick(const std::string& name, int key) {
    return {name, 0.1f, QUIET_RMS, {Tone(0.0f, Midi(key), 0.09f, 1.0f, 0.02f, WOOD)}};
}

// The level won: a bright fanfare, an arpeggio up into a held major chord.
Design Won() {
    return {"won", 1.6f, RMS,
            Join(Run(0.0f, 0.1f, {67, 72, 76, 79}, 0.3f, 0.8f, 0.15f, BRIGHT),
                 Run(0.42f, 0.0f, {72, 76, 79, 84}, 1.15f, 0.55f, 0.6f, BRIGHT,
                     {.vibratoRate = 5.0f, .vibratoDepth = 0.004f}))};
}

// The level failed: a slow falling line in a hollow tone, ending low.
Design Failed() {
    return {"failed", 1.6f, RMS,
            Join(Run(0.0f, 0.28f, {67, 66, 65}, 0.3f, 0.8f, 0.0f, REED),
                 {Tone(0.84f, Midi(64), 0.75f, 0.8f, 0.0f, REED,
                       {.glide = 0.97f, .vibratoRate = 5.5f, .vibratoDepth = 0.012f, .release = 0.35f})})};
}

Platform::AudioClip Render(const Design& design) {
    Track track(SoundEffects::SAMPLE_RATE, design.seconds, false);
    for (const Note& note : design.notes) track.Add(note);
    return track.ToClip(design.name, design.rms, PEAK_CAP);
}

}  // namespace

std::vector<Platform::AudioClip> SoundEffects::All() {
    std::vector<Platform::AudioClip> clips;
    for (const Design& design : {Click(),
                                 Toggle("toggle_on", 76, 81),
                                 Toggle("toggle_off", 81, 76),
                                 CurrencyTick(),
                                 Tap(),
                                 NoRoute(),
                                 Arrive(),
                                 Burst(),
                                 SlotFill(),
                                 GroupComplete(),
                                 GroupSlide(),
                                 Star(),
                                 IceCrack(),
                                 IceBreak(),
                                 BarrelOpen(),
                                 BombTick(),
                                 BombTickUrgent(),
                                 BombExplode(),
                                 PipeRelease(),
                                 DroneFly(),
                                 CageDrop(),
                                 CountdownTick("countdown_tick", 81),
                                 CountdownTick("countdown_tick_urgent", 88),
                                 Won(),
                                 Failed()})
        clips.push_back(Render(design));
    return clips;
}

}  // namespace OrcaWorks::Synth
