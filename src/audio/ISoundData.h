// Data of a sound effect.
#pragma once

#include "audio/IListenableData.h"
#include "audio/SoundType.h"

namespace OrcaWorks::Systems {

class ISoundData : public IListenableData {
public:
    virtual SoundType TypeEnum() const = 0;
};

}  // namespace OrcaWorks::Systems
