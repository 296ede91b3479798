// Sent when a bomb starts to explode: the level is lost and the board stops.
#pragma once

#include "framework/SelfSendingEvent.h"

namespace OrcaWorks::TrailKnot::LevelElements {

class BombExplodeTriggerEvent : public Systems::SelfSendingEvent<BombExplodeTriggerEvent> {
private:
    friend EventRecord;
    BombExplodeTriggerEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
