// A clip with the way it is to be played: what sound and music data have in common.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace OrcaWorks::Systems {

class IListenableData {
public:
    virtual ~IListenableData() = default;
    virtual int Type() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::shared_ptr<const Platform::AudioClip>& Clip() const = 0;
    virtual float Volume() const = 0;
    virtual float Pitch() const = 0;
};

}  // namespace OrcaWorks::Systems
