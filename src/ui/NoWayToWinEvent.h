// Sent once per level, the moment the level can no longer be won (the count of characters left falls short of
// the slots its groups need); the level itself goes on until its own end.
#pragma once

#include "framework/SelfSendingEvent.h"

namespace OrcaWorks::TrailKnot::UIs {

class NoWayToWinEvent : public Systems::SelfSendingEvent<NoWayToWinEvent> {
private:
    friend EventRecord;
    NoWayToWinEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::UIs
