// Sent once per level when the slots decide it is won or lost, half a second before the state changes.
#pragma once

#include "framework/SelfSendingEvent.h"

namespace OrcaWorks::TrailKnot::Slots {

class CustomGameEndEvent : public Systems::SelfSendingEvent<CustomGameEndEvent> {
private:
    friend EventRecord;
    CustomGameEndEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::Slots
