// Sent when a tapped character has no route off the board; the board itself stays unchanged.
#pragma once

#include "framework/SelfSendingEvent.h"

namespace OrcaWorks::TrailKnot::Grids {

class CharacterSelectDisableEvent : public Systems::SelfSendingEvent<CharacterSelectDisableEvent> {
private:
    friend EventRecord;
    CharacterSelectDisableEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::Grids
