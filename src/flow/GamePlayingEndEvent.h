// Sent when the playing state stops, before its window starts to hide.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class GamePlayingEndEvent : public CustomEvent {
public:
    static std::shared_ptr<GamePlayingEndEvent> Create() {
        return std::shared_ptr<GamePlayingEndEvent>(new GamePlayingEndEvent());
    }

private:
    GamePlayingEndEvent() = default;
};

}  // namespace OrcaWorks::Systems
