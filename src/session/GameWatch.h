// Listens to the game while a replay runs: which states were entered when, and whether a tap was refused.
#pragma once

#include <string>
#include <vector>

#include "board/CharacterSelectDisableEvent.h"
#include "flow/GameFailedEvent.h"
#include "flow/GameInitialEvent.h"
#include "flow/GamePausedEvent.h"
#include "flow/GamePlayingEvent.h"
#include "flow/GameReadyEvent.h"
#include "flow/GameWonEvent.h"
#include "framework/EventSubscriptions.h"

namespace OrcaWorks::TrailKnot::Session {

class GameWatch {
public:
    struct StateEntry {
        std::string state;
        double at;  // unscaled seconds since the engine started
    };

    GameWatch();
    GameWatch(const GameWatch&) = delete;
    GameWatch& operator=(const GameWatch&) = delete;

    const std::vector<StateEntry>& States() const { return states; }
    // Counts refusals (a tapped character without a route) since the last call.
    int TakeRefusals() { return std::exchange(refusals, 0); }

private:
    void OnInitial(const Systems::GameInitialEvent&) { Enter("GameInitialState"); }
    void OnReady(const Systems::GameReadyEvent&) { Enter("GameReadyState"); }
    void OnPlaying(const Systems::GamePlayingEvent&) { Enter("GamePlayingState"); }
    void OnPaused(const Systems::GamePausedEvent&) { Enter("GamePausedState"); }
    void OnWon(const Systems::GameWonEvent&) { Enter("GameWonState"); }
    void OnFailed(const Systems::GameFailedEvent&) { Enter("GameFailedState"); }
    void OnRefused(const Grids::CharacterSelectDisableEvent&) { ++refusals; }
    void Enter(const char* state);

    std::vector<StateEntry> states;
    int refusals = 0;
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::Session
