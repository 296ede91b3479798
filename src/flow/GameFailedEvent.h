// Sent on entering the failed state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GameFailedState.h"
#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

// Carries the failed state to listeners as a shared, read-only pointer, so the state lives at
// least as long as the event does.
class GameFailedEvent : public EventRecord<GameFailedEvent, std::shared_ptr<const GameFailedState>> {
public:
    // Dereferenced unchecked: the event must be created with a non-null state.
    const GameFailedState& GameState() const { return *gameState; }

private:
    friend EventRecord;
    explicit GameFailedEvent(std::shared_ptr<const GameFailedState> gameState) : gameState(std::move(gameState)) {}

    std::shared_ptr<const GameFailedState> gameState;
};

}  // namespace OrcaWorks::Systems
