// Sent on entering the failed state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GameFailedState.h"
#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

// Carries the failed state to listeners and shares its ownership, so the state lives at least as
// long as the event.
class GameFailedEvent : public CustomEvent {
public:
    static std::shared_ptr<GameFailedEvent> Create(std::shared_ptr<const GameFailedState> gameState) {
        // Plain new is needed because make_shared cannot reach the private constructor.
        return std::shared_ptr<GameFailedEvent>(new GameFailedEvent(std::move(gameState)));
    }

    // Dereferences without a check, so Create must be given a state.
    const GameFailedState& GameState() const { return *gameState; }

private:
    explicit GameFailedEvent(std::shared_ptr<const GameFailedState> gameState) : gameState(std::move(gameState)) {}

    std::shared_ptr<const GameFailedState> gameState;
};

}  // namespace OrcaWorks::Systems
