// Sent when the player switches sound effects on or off.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class SoundStatusChangedEvent : public EventRecord<SoundStatusChangedEvent, bool> {
public:
    bool SoundStatus() const { return soundStatus; }

private:
    friend EventRecord;
    explicit SoundStatusChangedEvent(bool value) : soundStatus(value) {}
    bool soundStatus;
};

}  // namespace OrcaWorks::Systems
