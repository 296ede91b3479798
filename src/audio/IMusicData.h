// Data of a music track.
#pragma once

#include "audio/IListenableData.h"
#include "audio/MusicType.h"

namespace OrcaWorks::Systems {

class IMusicData : public IListenableData {
public:
    virtual bool Loop() const = 0;
    virtual MusicType TypeEnum() const = 0;
};

}  // namespace OrcaWorks::Systems
