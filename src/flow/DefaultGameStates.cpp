/*
 * Builds the list of game states, initial state first. Each call makes new objects, so changing
 * the delay of a state in one list leaves the others as they are.
 */
#include "flow/DefaultGameStates.h"

#include "flow/GameFailedState.h"
#include "flow/GameInitialState.h"
#include "flow/GamePausedState.h"
#include "flow/GamePlayingState.h"
#include "flow/GameReadyState.h"
#include "flow/GameWonState.h"

namespace OrcaWorks::Systems {

std::vector<std::shared_ptr<BaseGameState>> CreateDefaultGameStates() {
    return {std::make_shared<GameInitialState>(), std::make_shared<GameReadyState>(),
            std::make_shared<GamePlayingState>(), std::make_shared<GamePausedState>(),
            std::make_shared<GameWonState>(),     std::make_shared<GameFailedState>()};
}

}  // namespace OrcaWorks::Systems
