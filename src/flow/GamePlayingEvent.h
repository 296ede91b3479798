// Sent on entering the playing state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GamePlayingState.h"
#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class GamePlayingEvent : public EventRecord<GamePlayingEvent, std::shared_ptr<const Systems::GamePlayingState>> {
public:
    const Systems::GamePlayingState& GamePlayingState() const { return *gameState; }

private:
    friend EventRecord;
    explicit GamePlayingEvent(std::shared_ptr<const Systems::GamePlayingState> gameState)
        : gameState(std::move(gameState)) {}

    std::shared_ptr<const Systems::GamePlayingState> gameState;
};

}  // namespace OrcaWorks::Systems
