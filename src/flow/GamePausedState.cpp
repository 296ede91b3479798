/*
 * Announces the start of a pause by sending a GamePausedEvent that holds this state.
 */
#include "flow/GamePausedState.h"

#include "flow/GamePausedEvent.h"
#include "framework/EventManager.h"

namespace OrcaWorks::Systems {

void GamePausedState::InvokeStateStartEvent() { EventManager::Send(GamePausedEvent::Create(Self<GamePausedState>())); }

}  // namespace OrcaWorks::Systems
