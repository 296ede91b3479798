// Sent when the previous level's assets have been unloaded, before the next level's scene loads; also on the
// first load of a run, when there was no previous level.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class LevelUnloadedEvent : public EventRecord<LevelUnloadedEvent> {
private:
    friend EventRecord;
    LevelUnloadedEvent() = default;
};

}  // namespace OrcaWorks::Systems
