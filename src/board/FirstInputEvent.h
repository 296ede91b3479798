// Sent for the first accepted finger-down after a level was loaded, before play starts.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class FirstInputEvent : public CustomEvent {
public:
    // Builds the record; the input system sends it.
    static std::shared_ptr<FirstInputEvent> Create() { return std::shared_ptr<FirstInputEvent>(new FirstInputEvent()); }

private:
    FirstInputEvent() = default;
};

}  // namespace OrcaWorks::Systems
