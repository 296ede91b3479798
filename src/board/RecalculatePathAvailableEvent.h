// Asks the board to refresh its characters' route flags, sent when a pipe has put a new character down.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "framework/EventManager.h"

namespace OrcaWorks::TrailKnot::Grids {

class RecalculatePathAvailableEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<RecalculatePathAvailableEvent> Create() {
        auto record = std::shared_ptr<RecalculatePathAvailableEvent>(new RecalculatePathAvailableEvent());
        Systems::EventManager::Send(record);
        return record;
    }

private:
    RecalculatePathAvailableEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::Grids
