// Sent on entering the playing state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GamePlayingState.h"
#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

// Carries the playing state to listeners; Create is the way in, as the constructor is private.
class GamePlayingEvent : public CustomEvent {
public:
    static std::shared_ptr<GamePlayingEvent> Create(std::shared_ptr<const Systems::GamePlayingState> gameState) {
        return std::shared_ptr<GamePlayingEvent>(new GamePlayingEvent(std::move(gameState)));
    }

    // The return type needs its namespace because this method has the same name as the class. The
    // state must not be null.
    const Systems::GamePlayingState& GamePlayingState() const { return *gameState; }

private:
    explicit GamePlayingEvent(std::shared_ptr<const Systems::GamePlayingState> gameState)
        : gameState(std::move(gameState)) {}

    std::shared_ptr<const Systems::GamePlayingState> gameState;
};

}  // namespace OrcaWorks::Systems
