// Sent for the first accepted finger-down after a level was loaded, before play starts.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class FirstInputEvent : public EventRecord<FirstInputEvent> {
private:
    friend EventRecord;
    FirstInputEvent() = default;
};

}  // namespace OrcaWorks::Systems
