// Counts the records of one event class sent while it lives.
#pragma once

#include "framework/EventManager.h"

namespace OrcaWorks::Testing {

template <typename TEvent>
class EventCount {
public:
    EventCount() { Systems::EventManager::RegisterHandler<TEvent>(this, &EventCount::On); }
    ~EventCount() { Systems::EventManager::UnregisterHandler<TEvent>(this, &EventCount::On); }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    int count = 0;

private:
    void On(const TEvent&) { ++count; }
};

}  // namespace OrcaWorks::Testing
