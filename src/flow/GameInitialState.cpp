/*
 * Announces the initial state and has the main menu follow it, shown on start and hidden on stop.
 */
#include "flow/GameInitialState.h"

#include "flow/GameInitialEvent.h"
#include "flow/StateWindows.h"
#include "framework/EventManager.h"
#include "ui/MainMenuWindow.h"

namespace OrcaWorks::Systems {

void GameInitialState::InvokeStateStartEvent() {
    // Self relies on shared_from_this, which throws unless a shared pointer owns the state.
    EventManager::Send(GameInitialEvent::Create(Self<GameInitialState>()));
}

void GameInitialState::OnStateStart() { ShowStateWindow<TrailKnot::UIs::MainMenuWindow>(); }

void GameInitialState::OnStateStop() { HideStateWindow<TrailKnot::UIs::MainMenuWindow>(); }

}  // namespace OrcaWorks::Systems
