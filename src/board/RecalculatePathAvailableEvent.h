// Asks the board to refresh its characters' route flags, sent when a pipe has put a new character down.
#pragma once

#include "framework/SelfSendingEvent.h"

namespace OrcaWorks::TrailKnot::Grids {

class RecalculatePathAvailableEvent : public Systems::SelfSendingEvent<RecalculatePathAvailableEvent> {
private:
    friend EventRecord;
    RecalculatePathAvailableEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::Grids
