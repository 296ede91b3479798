// A record for the start of a correct path; declared for listeners, nothing in the game sends it.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::TrailKnot::Slots {

class CorrectPathStartEvent : public Systems::EventRecord<CorrectPathStartEvent> {
private:
    friend EventRecord;
    CorrectPathStartEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::Slots
