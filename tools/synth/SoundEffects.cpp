#include "SoundEffects.h"

#include <string>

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

Track Effect(float seconds) { return Track(SoundEffects::SAMPLE_RATE, seconds, false); }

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

// Interface: a short wooden tick, and two notes a fourth apart for a switch (rising on, falling off).
Platform::AudioClip Click() {
    Track track = Effect(0.06f);
    track.Add(Tone(0.0f, 1650.0f, 0.045f, 1.0f, 0.012f, WOOD));
    return track.ToClip("click", QUIET_RMS, PEAK_CAP);
}

Platform::AudioClip Toggle(const std::string& name, int firstKey, int secondKey) {
    Track track = Effect(0.22f);
    track.Add(Tone(0.0f, Midi(firstKey), 0.11f, 0.8f, 0.05f, SOFT));
    track.Add(Tone(0.065f, Midi(secondKey), 0.15f, 1.0f, 0.06f, SOFT));
    return track.ToClip(name, RMS, PEAK_CAP);
}

Platform::AudioClip CurrencyTick() {
    Track track = Effect(0.16f);
    track.Add(Tone(0.0f, Midi(96), 0.15f, 1.0f, 0.04f, BELL));
    return track.ToClip("currency_tick", QUIET_RMS, PEAK_CAP);
}

// A tap that sends a character off: a quick rising blip.
Platform::AudioClip Tap() {
    Track track = Effect(0.1f);
    track.Add(Tone(0.0f, 620.0f, 0.09f, 1.0f, 0.05f, SOFT, {.glide = 1.6f}));
    return track.ToClip("tap", QUIET_RMS, PEAK_CAP);
}

// A tap with no way out: a low, hollow "uh-uh", falling.
Platform::AudioClip NoRoute() {
    Track track = Effect(0.3f);
    track.Add(Tone(0.0f, Midi(50), 0.12f, 1.0f, 0.0f, REED));
    track.Add(Tone(0.14f, Midi(47), 0.15f, 1.0f, 0.0f, REED, {.glide = 0.94f}));
    return track.ToClip("no_route", RMS, PEAK_CAP);
}

// A snake settling into a slot: a soft low knock.
Platform::AudioClip Arrive() {
    Track track = Effect(0.14f);
    track.Add(Tone(0.0f, 300.0f, 0.13f, 1.0f, 0.035f, WOOD, {.glide = 0.8f}));
    return track.ToClip("arrive", QUIET_RMS, PEAK_CAP);
}

// A base character bursting at the end of its walk: a bubble pop (a falling tone over a breath of noise).
Platform::AudioClip Burst() {
    Track track = Effect(0.2f);
    track.Add(Tone(0.0f, 950.0f, 0.16f, 1.0f, 0.05f, PURE, {.glide = 0.35f}));
    track.Add(Hiss(0.0f, 0.08f, 0.35f, 0.02f, 4000.0f, 800.0f));
    return track.ToClip("burst", RMS, PEAK_CAP);
}

// A target slot taken: a bright bell.
Platform::AudioClip SlotFill() {
    Track track = Effect(0.35f);
    track.Add(Tone(0.0f, Midi(88), 0.34f, 1.0f, 0.1f, BELL));
    return track.ToClip("slot_fill", RMS, PEAK_CAP);
}

// A full group flying off: a quick rising major arpeggio with a shimmer.
Platform::AudioClip GroupComplete() {
    Track track = Effect(0.75f);
    const int keys[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        track.Add(Tone(0.06f * static_cast<float>(i), Midi(keys[i]), 0.55f, 0.8f, 0.2f, BRIGHT));
    track.Add(Tone(0.24f, Midi(96), 0.5f, 0.25f, 0.15f, BELL, {.vibratoRate = 9.0f, .vibratoDepth = 0.01f}));
    return track.ToClip("group_complete", RMS, PEAK_CAP);
}

// The next group sliding in (half a second): a soft whoosh that lands on a low note.
Platform::AudioClip GroupSlide() {
    Track track = Effect(0.62f);
    track.Add(Hiss(0.0f, 0.5f, 1.0f, 0.0f, 1800.0f, 300.0f, {.attack = 0.25f, .release = 0.2f}));
    track.Add(Tone(0.45f, Midi(55), 0.16f, 0.6f, 0.05f, SOFT));  // the slide's end
    return track.ToClip("group_slide", RMS, PEAK_CAP);
}

// A star picked up: a high sparkle; the game raises its pitch along a sweep.
Platform::AudioClip Star() {
    Track track = Effect(0.2f);
    track.Add(Tone(0.0f, Midi(93), 0.19f, 1.0f, 0.05f, BELL));
    track.Add(Tone(0.03f, Midi(100), 0.15f, 0.4f, 0.04f, PURE));
    return track.ToClip("star", QUIET_RMS, PEAK_CAP);
}

// Ice cracking: three dry snaps of high noise.
Platform::AudioClip IceCrack() {
    Track track = Effect(0.18f);
    const float at[] = {0.0f, 0.035f, 0.09f};
    for (float start : at) track.Add(Hiss(start, 0.03f, 1.0f, 0.006f, 9000.0f, 2500.0f));
    track.Add(Tone(0.0f, 2300.0f, 0.08f, 0.3f, 0.02f, METAL));
    return track.ToClip("ice_crack", RMS, PEAK_CAP);
}

// Ice breaking: a shatter, then glassy tinkles falling away.
Platform::AudioClip IceBreak() {
    Track track = Effect(0.6f);
    track.Add(Hiss(0.0f, 0.25f, 1.0f, 0.06f, 9000.0f, 1500.0f));
    const int keys[] = {100, 96, 103, 98, 105};
    for (int i = 0; i < 5; ++i)
        track.Add(Tone(0.03f + 0.07f * static_cast<float>(i), Midi(keys[i]), 0.3f, 0.35f, 0.07f, METAL));
    return track.ToClip("ice_break", RMS, PEAK_CAP);
}

// A barrel bursting open: a wooden crack over a low thump.
Platform::AudioClip BarrelOpen() {
    Track track = Effect(0.4f);
    track.Add(Tone(0.0f, 140.0f, 0.3f, 1.0f, 0.08f, SOFT, {.glide = 0.5f}));
    track.Add(Hiss(0.0f, 0.12f, 0.8f, 0.03f, 3000.0f, 400.0f));
    track.Add(Tone(0.01f, 520.0f, 0.1f, 0.5f, 0.025f, WOOD));
    return track.ToClip("barrel_open", RMS, PEAK_CAP);
}

// A bomb's count: a clock tick; in its last moves a sharper, higher double beep.
Platform::AudioClip BombTick() {
    Track track = Effect(0.09f);
    track.Add(Tone(0.0f, 1250.0f, 0.05f, 1.0f, 0.01f, WOOD));
    track.Add(Tone(0.0f, 625.0f, 0.08f, 0.5f, 0.02f, PURE));
    return track.ToClip("bomb_tick", QUIET_RMS, PEAK_CAP);
}

Platform::AudioClip BombTickUrgent() {
    Track track = Effect(0.24f);
    for (float start : {0.0f, 0.11f})
        track.Add(Tone(start, Midi(93), 0.08f, 1.0f, 0.0f, REED, {.attack = 0.003f, .release = 0.02f}));
    return track.ToClip("bomb_tick_urgent", RMS, PEAK_CAP);
}

// The explosion: a long low boom with a rush of noise.
Platform::AudioClip BombExplode() {
    Track track = Effect(1.2f);
    track.Add(Tone(0.0f, 110.0f, 1.1f, 1.0f, 0.3f, SOFT, {.glide = 0.35f}));
    track.Add(Hiss(0.0f, 1.1f, 1.2f, 0.25f, 2500.0f, 0.0f, {.attack = 0.004f}));
    return track.ToClip("bomb_explode", RMS, PEAK_CAP);
}

// A pipe pushing out its next character: a rising, wobbling "bloop".
Platform::AudioClip PipeRelease() {
    Track track = Effect(0.32f);
    track.Add(Tone(0.0f, 260.0f, 0.3f, 1.0f, 0.0f, SOFT,
                   {.glide = 2.6f, .vibratoRate = 18.0f, .vibratoDepth = 0.04f, .attack = 0.01f, .release = 0.1f}));
    return track.ToClip("pipe_release", RMS, PEAK_CAP);
}

// The drone taking off: a buzzing whir that swells and fades.
Platform::AudioClip DroneFly() {
    Track track = Effect(0.8f);
    track.Add(Tone(0.0f, 190.0f, 0.8f, 1.0f, 0.0f, REED,
                   {.glide = 1.15f, .vibratoRate = 30.0f, .vibratoDepth = 0.015f, .attack = 0.25f, .release = 0.3f}));
    return track.ToClip("drone_fly", RMS, PEAK_CAP);
}

// The cage landing on a character: a metallic clank.
Platform::AudioClip CageDrop() {
    Track track = Effect(0.5f);
    track.Add(Tone(0.0f, 420.0f, 0.48f, 1.0f, 0.12f, METAL));
    track.Add(Hiss(0.0f, 0.04f, 0.5f, 0.01f, 6000.0f, 1000.0f));
    return track.ToClip("cage_drop", RMS, PEAK_CAP);
}

// The countdown's last ten seconds: a woodblock each second, higher and sharper in the last three.
Platform::AudioClip CountdownTick(const std::string& name, int key) {
    Track track = Effect(0.1f);
    track.Add(Tone(0.0f, Midi(key), 0.09f, 1.0f, 0.02f, WOOD));
    return track.ToClip(name, QUIET_RMS, PEAK_CAP);
}

// The level won: a bright fanfare, an arpeggio up into a held major chord.
Platform::AudioClip Won() {
    Track track = Effect(1.6f);
    const int run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) track.Add(Tone(0.1f * static_cast<float>(i), Midi(run[i]), 0.3f, 0.8f, 0.15f, BRIGHT));
    for (int key : {72, 76, 79, 84}) {
        track.Add(Tone(0.42f, Midi(key), 1.15f, 0.55f, 0.6f, BRIGHT, {.vibratoRate = 5.0f, .vibratoDepth = 0.004f}));
    }
    return track.ToClip("won", RMS, PEAK_CAP);
}

// The level failed: a slow falling line in a hollow tone, ending low.
Platform::AudioClip Failed() {
    Track track = Effect(1.6f);
    const int line[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) track.Add(Tone(0.28f * static_cast<float>(i), Midi(line[i]), 0.3f, 0.8f, 0.0f, REED));
    track.Add(Tone(0.84f, Midi(64), 0.75f, 0.8f, 0.0f, REED,
                   {.glide = 0.97f, .vibratoRate = 5.5f, .vibratoDepth = 0.012f, .release = 0.35f}));
    return track.ToClip("failed", RMS, PEAK_CAP);
}

}  // namespace

std::vector<Platform::AudioClip> SoundEffects::All() {
    return {Click(),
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
            Failed()};
}

}  // namespace OrcaWorks::Synth
