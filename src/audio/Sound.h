// A sound effect asset.
#pragma once

#include "audio/ISoundData.h"
#include "audio/ListenableData.h"

namespace OrcaWorks::Systems {

class Sound : public ListenableData<SoundType, ISoundData> {
public:
    using ListenableData::ListenableData;
};

}  // namespace OrcaWorks::Systems
