// Asks for the store review when the player has just passed the review level.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class RequestRateUsEvent : public CustomEvent {
public:
    // Builds the record; the requester passes it to the bus.
    static std::shared_ptr<RequestRateUsEvent> Create() {
        return std::shared_ptr<RequestRateUsEvent>(new RequestRateUsEvent());
    }

private:
    RequestRateUsEvent() = default;
};

}  // namespace OrcaWorks::Systems
