// A system whose sound goes out through one mixer group.
#pragma once

#include <memory>

#include "platform/audio/AudioMixerGroup.h"

namespace OrcaWorks::Systems {

class IAudioSystem {
public:
    virtual ~IAudioSystem() = default;
    virtual const std::shared_ptr<Platform::AudioMixerGroup>& MixerGroup() const = 0;
};

}  // namespace OrcaWorks::Systems
