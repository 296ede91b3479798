// Sent by the drone when it has lowered the cage onto a cell, before it lets go and climbs.
#pragma once

#include "elements/DroneStatus.h"
#include "framework/SelfSendingEvent.h"

namespace OrcaWorks::TrailKnot::LevelElements {

class DroneStatusEvent : public Systems::SelfSendingEvent<DroneStatusEvent, DroneStatus> {
public:
    DroneStatus GetStatu() const { return statu; }

private:
    friend EventRecord;
    explicit DroneStatusEvent(DroneStatus value) : statu(value) {}

    DroneStatus statu;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
