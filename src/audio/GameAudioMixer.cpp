/*
 * Builds the one shared mixer on the first call to Shared.
 */
#include "audio/GameAudioMixer.h"

namespace OrcaWorks::Systems {

GameAudioMixer& GameAudioMixer::Shared() {
    static GameAudioMixer mixer;
    return mixer;
}

// The master must stay declared before the other two: members are initialised in declaration
// order.
GameAudioMixer::GameAudioMixer()
    : master(std::make_shared<Platform::AudioMixerGroup>("Master")),
      sound(std::make_shared<Platform::AudioMixerGroup>("Sound", master)),
      music(std::make_shared<Platform::AudioMixerGroup>("Music", master)) {}

}  // namespace OrcaWorks::Systems
