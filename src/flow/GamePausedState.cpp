/*
 * Announces the pause and, on leaving it, hides the in-game window unless play resumes: paused to
 * playing keeps it, paused to failed hides it.
 */
#include "flow/GamePausedState.h"

#include "flow/GamePausedEvent.h"
#include "flow/GamePlayingState.h"
#include "flow/StateWindows.h"
#include "framework/EventManager.h"
#include "ui/GamePlayWindow.h"

namespace OrcaWorks::Systems {

void GamePausedState::InvokeStateStartEvent() { EventManager::Send(GamePausedEvent::Create(Self<GamePausedState>())); }

void GamePausedState::OnStateStop() {
    if (!MovesTo<GamePlayingState>()) HideStateWindow<TrailKnot::UIs::GamePlayWindow>();
}

}  // namespace OrcaWorks::Systems
