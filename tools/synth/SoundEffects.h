// The game's sound effects, each designed to be told apart from the others: its own register, timbre and
// shape (a blip, a thud, a chime, a crackle, a whoosh ...).
#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace OrcaWorks::Synth {

class SoundEffects {
public:
    static constexpr int SAMPLE_RATE = 22050;

    // Every effect, named by its file (without ".wav").
    static std::vector<Platform::AudioClip> All();
};

}  // namespace OrcaWorks::Synth
