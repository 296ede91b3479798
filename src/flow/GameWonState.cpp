/*
 * Announces the win with a GameWonEvent and ties the level-won window to the state's lifetime:
 * shown on start, hidden on stop.
 */
#include "flow/GameWonState.h"

#include "flow/GameWonEvent.h"
#include "flow/StateWindows.h"
#include "framework/EventManager.h"
#include "ui/GameWonWindow.h"

namespace OrcaWorks::Systems {

void GameWonState::InvokeStateStartEvent() { EventManager::Send(GameWonEvent::Create(Self<GameWonState>())); }

void GameWonState::OnStateStart() { ShowStateWindow<TrailKnot::UIs::GameWonWindow>(); }

void GameWonState::OnStateStop() { HideStateWindow<TrailKnot::UIs::GameWonWindow>(); }

}  // namespace OrcaWorks::Systems
