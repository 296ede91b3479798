// Sent once per level when the slots decide it is won or lost, half a second before the state changes.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "framework/EventManager.h"

namespace OrcaWorks::TrailKnot::Slots {

class CustomGameEndEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<CustomGameEndEvent> Create() {
        auto record = std::shared_ptr<CustomGameEndEvent>(new CustomGameEndEvent());
        Systems::EventManager::Send(record);
        return record;
    }

private:
    CustomGameEndEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::Slots
