// The game's mixer: effects and music each on their own group under one master group.
#pragma once

#include <memory>

#include "platform/audio/AudioMixerGroup.h"

namespace OrcaWorks::Platform {
template <typename T>
class EngineState;
}  // namespace OrcaWorks::Platform

namespace OrcaWorks::Systems {

class GameAudioMixer {
public:
    // The running engine's mixer; a reset makes a fresh one, every volume back at full.
    static GameAudioMixer& Shared();

    const std::shared_ptr<Platform::AudioMixerGroup>& Sound() const { return sound; }
    const std::shared_ptr<Platform::AudioMixerGroup>& Music() const { return music; }

private:
    friend class Platform::EngineState<GameAudioMixer>;
    GameAudioMixer();

    std::shared_ptr<Platform::AudioMixerGroup> master;
    std::shared_ptr<Platform::AudioMixerGroup> sound;
    std::shared_ptr<Platform::AudioMixerGroup> music;
};

}  // namespace OrcaWorks::Systems
