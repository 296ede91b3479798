// Sent when the player switches music on or off.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class MusicStatusChangedEvent : public CustomEvent {
public:
    // Builds the record; the sender passes it to the bus.
    static std::shared_ptr<MusicStatusChangedEvent> Create(bool musicStatus) {
        return std::shared_ptr<MusicStatusChangedEvent>(new MusicStatusChangedEvent(musicStatus));
    }
    bool MusicStatus() const { return musicStatus; }

private:
    explicit MusicStatusChangedEvent(bool value) : musicStatus(value) {}
    bool musicStatus;
};

}  // namespace OrcaWorks::Systems
