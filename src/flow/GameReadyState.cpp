#include "flow/GameReadyState.h"

#include "flow/GameReadyEvent.h"
#include "framework/EventManager.h"
#include "platform/async/RoutineRunner.h"
#include "platform/async/Wait.h"

namespace OrcaWorks::Systems {

void GameReadyState::InvokeStateStartEvent() { EventManager::Send(GameReadyEvent::Create(Self<GameReadyState>())); }

void GameReadyState::OnStateStart() {
    Platform::FrameScheduler::StartRoutine(ShowTapHandTutorialNextFrame(tapHandTutorialPresenter));
}

void GameReadyState::OnStateStop() { Platform::FrameScheduler::CancelAll(); }

// The presenter is taken by value: the routine must not reach back into a state that may be gone.
Platform::Routine GameReadyState::ShowTapHandTutorialNextFrame(TutorialPresenter presenter) {
    co_await Platform::Wait::NextFrame();
    if (presenter) presenter();
}

}  // namespace OrcaWorks::Systems
