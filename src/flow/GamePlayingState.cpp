#include "flow/GamePlayingState.h"

#include "flow/GamePausedState.h"
#include "flow/GamePlayingEndEvent.h"
#include "flow/GamePlayingEvent.h"
#include "flow/StateWindows.h"
#include "framework/EventManager.h"
#include "ui/GamePlayWindow.h"

namespace OrcaWorks::Systems {

void GamePlayingState::InvokeStateStartEvent() {
    EventManager::Send(GamePlayingEvent::Create(Self<GamePlayingState>(), CameFrom<GamePausedState>()));
}

void GamePlayingState::OnStateStart() { ShowStateWindow<TrailKnot::UIs::GamePlayWindow>(); }

void GamePlayingState::OnStateStop() {
    // Listeners learn that play ended before the overlay starts to hide. A pause keeps the overlay: the level
    // stays on show under whatever paused it.
    EventManager::Send(GamePlayingEndEvent::Create());
    if (!MovesTo<GamePausedState>()) HideStateWindow<TrailKnot::UIs::GamePlayWindow>();
}

}  // namespace OrcaWorks::Systems
