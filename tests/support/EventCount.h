// Counts the records of one event class sent while it lives.
#pragma once

#include "framework/EventSubscriptions.h"

namespace OrcaWorks::Testing {

template <typename TEvent>
class EventCount {
public:
    EventCount() { subscriptions.Add(this, &EventCount::On); }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    int count = 0;

private:
    void On(const TEvent&) { ++count; }
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::Testing
