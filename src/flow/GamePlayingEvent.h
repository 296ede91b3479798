// Sent on entering the playing state: at the start of play and on every resume after a pause.
#pragma once

#include <memory>
#include <utility>

#include "flow/GamePlayingState.h"
#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class GamePlayingEvent : public CustomEvent {
public:
    static std::shared_ptr<GamePlayingEvent> Create(std::shared_ptr<const Systems::GamePlayingState> gameState,
                                                    bool isResumed = false) {
        return std::shared_ptr<GamePlayingEvent>(new GamePlayingEvent(std::move(gameState), isResumed));
    }

    const Systems::GamePlayingState& GamePlayingState() const { return *gameState; }
    // Play goes on after a pause rather than starting.
    bool IsResumed() const { return isResumed; }

private:
    GamePlayingEvent(std::shared_ptr<const Systems::GamePlayingState> gameState, bool isResumed)
        : gameState(std::move(gameState)), isResumed(isResumed) {}

    std::shared_ptr<const Systems::GamePlayingState> gameState;
    bool isResumed;
};

}  // namespace OrcaWorks::Systems
