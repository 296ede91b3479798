// Sent on entering the paused state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GamePausedState.h"
#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

// Hands listeners the paused state read-only and shares its ownership, so a kept event still
// refers to a live state.
class GamePausedEvent : public EventRecord<GamePausedEvent, std::shared_ptr<const GamePausedState>> {
public:
    const GamePausedState& GameState() const { return *gameState; }

private:
    friend EventRecord;
    // Private, so events are made through Create, which EventRecord reaches as a friend.
    explicit GamePausedEvent(std::shared_ptr<const GamePausedState> gameState) : gameState(std::move(gameState)) {}

    std::shared_ptr<const GamePausedState> gameState;
};

}  // namespace OrcaWorks::Systems
