// Sent by the drone when it has lowered the cage onto a cell, before it lets go and climbs.
#pragma once

#include <memory>

#include "elements/DroneStatus.h"
#include "framework/CustomEvent.h"
#include "framework/EventManager.h"

namespace OrcaWorks::TrailKnot::LevelElements {

class DroneStatusEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it.
    static std::shared_ptr<DroneStatusEvent> Create(DroneStatus statu) {
        auto record = std::shared_ptr<DroneStatusEvent>(new DroneStatusEvent(statu));
        Systems::EventManager::Send(record);
        return record;
    }

    DroneStatus GetStatu() const { return statu; }

private:
    explicit DroneStatusEvent(DroneStatus value) : statu(value) {}

    DroneStatus statu;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
