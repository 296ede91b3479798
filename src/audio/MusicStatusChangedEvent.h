// Sent when the player switches music on or off.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class MusicStatusChangedEvent : public EventRecord<MusicStatusChangedEvent, bool> {
public:
    bool MusicStatus() const { return musicStatus; }

private:
    friend EventRecord;
    explicit MusicStatusChangedEvent(bool value) : musicStatus(value) {}
    bool musicStatus;
};

}  // namespace OrcaWorks::Systems
