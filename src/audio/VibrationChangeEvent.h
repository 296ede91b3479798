// Sent when the player switches vibration on or off.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class VibrationChangeEvent : public EventRecord<VibrationChangeEvent, bool> {
public:
    bool VibrationStatus() const { return vibrationStatus; }

private:
    friend EventRecord;
    explicit VibrationChangeEvent(bool value) : vibrationStatus(value) {}
    bool vibrationStatus;
};

}  // namespace OrcaWorks::Systems
