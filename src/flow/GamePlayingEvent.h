// Sent on entering the playing state: at the start of play and on every resume after a pause.
#pragma once

#include <memory>
#include <utility>

#include "flow/GamePlayingState.h"
#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class GamePlayingEvent : public EventRecord<GamePlayingEvent, std::shared_ptr<const Systems::GamePlayingState>, bool> {
public:
    const Systems::GamePlayingState& GamePlayingState() const { return *gameState; }
    // Play goes on after a pause rather than starting.
    bool IsResumed() const { return isResumed; }

private:
    friend EventRecord;
    GamePlayingEvent(std::shared_ptr<const Systems::GamePlayingState> gameState, bool isResumed)
        : gameState(std::move(gameState)), isResumed(isResumed) {}

    std::shared_ptr<const Systems::GamePlayingState> gameState;
    bool isResumed;
};

}  // namespace OrcaWorks::Systems
