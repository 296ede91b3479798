// Sent on entering the ready state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GameReadyState.h"
#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

// Carries the ready state to listeners, always in a shared pointer because only Create can reach
// the constructor.
class GameReadyEvent : public CustomEvent {
public:
    static std::shared_ptr<GameReadyEvent> Create(std::shared_ptr<const Systems::GameReadyState> gameState) {
        return std::shared_ptr<GameReadyEvent>(new GameReadyEvent(std::move(gameState)));
    }

    // Qualified return type, since the method's own name hides the class here. A null state must
    // not be passed to Create.
    const Systems::GameReadyState& GameReadyState() const { return *gameState; }

private:
    explicit GameReadyEvent(std::shared_ptr<const Systems::GameReadyState> gameState)
        : gameState(std::move(gameState)) {}

    std::shared_ptr<const Systems::GameReadyState> gameState;
};

}  // namespace OrcaWorks::Systems
