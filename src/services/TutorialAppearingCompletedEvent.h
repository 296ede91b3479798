// Sent by a hand tutorial when its appear sequence has completed, before the hand fades in.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class TutorialAppearingCompletedEvent : public EventRecord<TutorialAppearingCompletedEvent> {
private:
    friend EventRecord;
    TutorialAppearingCompletedEvent() = default;
};

}  // namespace OrcaWorks::Systems
