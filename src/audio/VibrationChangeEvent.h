// Sent when the player switches vibration on or off.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class VibrationChangeEvent : public CustomEvent {
public:
    // Builds the record; the sender passes it to the bus.
    static std::shared_ptr<VibrationChangeEvent> Create(bool vibrationStatus) {
        return std::shared_ptr<VibrationChangeEvent>(new VibrationChangeEvent(vibrationStatus));
    }
    bool VibrationStatus() const { return vibrationStatus; }

private:
    explicit VibrationChangeEvent(bool value) : vibrationStatus(value) {}
    bool vibrationStatus;
};

}  // namespace OrcaWorks::Systems
