/*
 * Records the neighbouring state and sets the active flag before any hook runs, so overrides can
 * already query both.
 */
#include "flow/BaseGameState.h"

namespace OrcaWorks::Systems {

void BaseGameState::StartState(std::optional<GameStateType> previous) {
    previousState = previous;
    isStateActive = true;
    InvokeStateStartEvent();
    OnStateStart();
}

void BaseGameState::StopState(std::optional<GameStateType> next) {
    nextState = next;
    isStateActive = false;
    OnStateStop();
}

}  // namespace OrcaWorks::Systems
