// The background music: 32 bars at 120 beats a minute (64 s) in four sections, looped by the game.
#pragma once

#include "platform/audio/AudioClip.h"

namespace OrcaWorks::Synth {

class MusicScore {
public:
    // Every partial stays below 4 kHz, so a low rate loses nothing and keeps the file small.
    static constexpr int SAMPLE_RATE = 11025;
    static constexpr float BEAT = 0.5f;  // seconds
    static constexpr int BARS = 32;

    static Platform::AudioClip Render();
};

}  // namespace OrcaWorks::Synth
