// Sent by the score system after every reset.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class ScoreResetEvent : public EventRecord<ScoreResetEvent> {
private:
    friend EventRecord;
    ScoreResetEvent() = default;
};

}  // namespace OrcaWorks::Systems
