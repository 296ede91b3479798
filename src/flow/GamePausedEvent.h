// Sent on entering the paused state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GamePausedState.h"
#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

// Hands listeners the paused state read-only and keeps it alive for as long as the event exists.
class GamePausedEvent : public CustomEvent {
public:
    static std::shared_ptr<GamePausedEvent> Create(std::shared_ptr<const GamePausedState> gameState) {
        // The constructor is private, so events are made here and are owned by a shared pointer
        // from the start.
        return std::shared_ptr<GamePausedEvent>(new GamePausedEvent(std::move(gameState)));
    }

    const GamePausedState& GameState() const { return *gameState; }

private:
    explicit GamePausedEvent(std::shared_ptr<const GamePausedState> gameState) : gameState(std::move(gameState)) {}

    std::shared_ptr<const GamePausedState> gameState;
};

}  // namespace OrcaWorks::Systems
