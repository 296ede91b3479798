/*
 * Ties the level-failed window to the state: the event goes out first, then the window is
 * requested, and stopping the state hides it.
 */
#include "flow/GameFailedState.h"

#include "flow/GameFailedEvent.h"
#include "flow/StateWindows.h"
#include "framework/EventManager.h"
#include "ui/GameFailedWindow.h"

namespace OrcaWorks::Systems {

void GameFailedState::InvokeStateStartEvent() { EventManager::Send(GameFailedEvent::Create(Self<GameFailedState>())); }

void GameFailedState::OnStateStart() { ShowStateWindow<TrailKnot::UIs::GameFailedWindow>(); }

void GameFailedState::OnStateStop() { HideStateWindow<TrailKnot::UIs::GameFailedWindow>(); }

}  // namespace OrcaWorks::Systems
