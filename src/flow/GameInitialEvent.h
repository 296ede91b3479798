// Sent on entering the initial state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GameInitialState.h"
#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

// Carries the initial state to listeners as a shared, read-only pointer, which must not be null
// because the accessor dereferences it.
class GameInitialEvent : public CustomEvent {
public:
    static std::shared_ptr<GameInitialEvent> Create(std::shared_ptr<const Systems::GameInitialState> gameState) {
        return std::shared_ptr<GameInitialEvent>(new GameInitialEvent(std::move(gameState)));
    }

    // The accessor has the same name as the state class, so the class has to be written with
    // Systems:: inside this event.
    const Systems::GameInitialState& GameInitialState() const { return *gameState; }

private:
    explicit GameInitialEvent(std::shared_ptr<const Systems::GameInitialState> gameState)
        : gameState(std::move(gameState)) {}

    std::shared_ptr<const Systems::GameInitialState> gameState;
};

}  // namespace OrcaWorks::Systems
