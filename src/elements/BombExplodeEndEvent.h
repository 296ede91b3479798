// The end of a bomb's explosion. Nothing sends it at present; feedback may listen for it.
#pragma once

#include "framework/SelfSendingEvent.h"

namespace OrcaWorks::TrailKnot::LevelElements {

class BombExplodeEndEvent : public Systems::SelfSendingEvent<BombExplodeEndEvent> {
private:
    friend EventRecord;
    BombExplodeEndEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
