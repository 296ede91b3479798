// Something that plays through an audio source of its own.
#pragma once

#include "platform/audio/AudioSource.h"

namespace OrcaWorks::Systems {

class IListenable {
public:
    virtual ~IListenable() = default;
    virtual Platform::AudioSource* Source() const = 0;
};

}  // namespace OrcaWorks::Systems
