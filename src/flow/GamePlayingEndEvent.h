// Sent when the playing state stops, before its window starts to hide.
#pragma once

#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class GamePlayingEndEvent : public EventRecord<GamePlayingEndEvent> {
private:
    friend EventRecord;
    GamePlayingEndEvent() = default;
};

}  // namespace OrcaWorks::Systems
