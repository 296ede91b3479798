// Asks for the store review when the player has just passed the review level.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class RequestRateUsEvent : public EventRecord<RequestRateUsEvent> {
private:
    friend EventRecord;
    RequestRateUsEvent() = default;
};

}  // namespace OrcaWorks::Systems
