// Sent on entering the won state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GameWonState.h"
#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

// Carries the won state to listeners; the private constructor leaves Create as the way to make
// one.
class GameWonEvent : public CustomEvent {
public:
    static std::shared_ptr<GameWonEvent> Create(std::shared_ptr<const GameWonState> gameState) {
        return std::shared_ptr<GameWonEvent>(new GameWonEvent(std::move(gameState)));
    }

    // Dereferences without a check, so Create must be given a state.
    const GameWonState& GameState() const { return *gameState; }

private:
    explicit GameWonEvent(std::shared_ptr<const GameWonState> gameState) : gameState(std::move(gameState)) {}

    // Shared ownership: the state lives at least as long as the event.
    std::shared_ptr<const GameWonState> gameState;
};

}  // namespace OrcaWorks::Systems
