// Sent when a bomb starts to explode: the level is lost and the board stops.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"
#include "framework/EventManager.h"

namespace OrcaWorks::TrailKnot::LevelElements {

class BombExplodeTriggerEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<BombExplodeTriggerEvent> Create() {
        auto record = std::shared_ptr<BombExplodeTriggerEvent>(new BombExplodeTriggerEvent());
        Systems::EventManager::Send(record);
        return record;
    }

private:
    BombExplodeTriggerEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
