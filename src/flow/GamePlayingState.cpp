#include "flow/GamePlayingState.h"

#include "flow/GamePlayingEndEvent.h"
#include "flow/GamePlayingEvent.h"
#include "flow/StateWindows.h"
#include "framework/EventManager.h"
#include "ui/GamePlayWindow.h"

namespace OrcaWorks::Systems {

void GamePlayingState::InvokeStateStartEvent() {
    EventManager::Send(GamePlayingEvent::Create(Self<GamePlayingState>()));
}

void GamePlayingState::OnStateStart() { ShowStateWindow<TrailKnot::UIs::GamePlayWindow>(); }

void GamePlayingState::OnStateStop() {
    // Listeners learn that play ended before the overlay starts to hide.
    EventManager::Send(GamePlayingEndEvent::Create());
    HideStateWindow<TrailKnot::UIs::GamePlayWindow>();
}

}  // namespace OrcaWorks::Systems
