/*
 * Sets the active flag before any hook runs, so listeners and overrides already read the new
 * value.
 */
#include "flow/BaseGameState.h"

namespace OrcaWorks::Systems {

void BaseGameState::StartState() {
    isStateActive = true;
    InvokeStateStartEvent();
    OnStateStart();
}

void BaseGameState::StopState() {
    isStateActive = false;
    OnStateStop();
}

}  // namespace OrcaWorks::Systems
