/*
 * Builds a master group with two child groups, held in the engine's state.
 */
#include "audio/GameAudioMixer.h"

#include "platform/engine/Engine.h"

namespace OrcaWorks::Systems {

GameAudioMixer& GameAudioMixer::Shared() { return Platform::Engine::Current().State<GameAudioMixer>(); }

// The master is declared first, so it exists when the other two take it as parent.
GameAudioMixer::GameAudioMixer()
    : master(std::make_shared<Platform::AudioMixerGroup>("Master")),
      sound(std::make_shared<Platform::AudioMixerGroup>("Sound", master)),
      music(std::make_shared<Platform::AudioMixerGroup>("Music", master)) {}

}  // namespace OrcaWorks::Systems
