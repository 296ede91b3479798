// Sent once per level, the moment the level can no longer be won (the count of characters left falls short of
// the slots its groups need); the level itself goes on until its own end.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "framework/EventManager.h"

namespace OrcaWorks::TrailKnot::UIs {

class NoWayToWinEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<NoWayToWinEvent> Create() {
        auto record = std::shared_ptr<NoWayToWinEvent>(new NoWayToWinEvent());
        Systems::EventManager::Send(record);
        return record;
    }

private:
    NoWayToWinEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::UIs
