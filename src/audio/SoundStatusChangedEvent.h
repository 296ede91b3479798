// Sent when the player switches sound effects on or off.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class SoundStatusChangedEvent : public CustomEvent {
public:
    // Builds the record; the sender passes it to the bus.
    static std::shared_ptr<SoundStatusChangedEvent> Create(bool soundStatus) {
        return std::shared_ptr<SoundStatusChangedEvent>(new SoundStatusChangedEvent(soundStatus));
    }
    bool SoundStatus() const { return soundStatus; }

private:
    explicit SoundStatusChangedEvent(bool value) : soundStatus(value) {}
    bool soundStatus;
};

}  // namespace OrcaWorks::Systems
