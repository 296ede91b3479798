#include "platform/tween/TweenAwaiter.h"

#include <utility>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenState.h"

namespace OrcaWorks::Platform {

namespace {
// A part of a sequence is controlled by its sequence, so cancelling only ends the wait for it.
void KillForCancellation(TweenState& state) {
    if (!state.IsNested()) state.Kill();
}
}  // namespace

TweenAwaiter::TweenAwaiter(std::shared_ptr<TweenState> tween, CancellationToken cancellation)
    : state(std::move(tween)), token(std::move(cancellation)) {}

bool TweenAwaiter::await_ready() {
    if (token.IsCancellationRequested()) KillForCancellation(*state);
    return IsReady();
}

void TweenAwaiter::await_suspend(std::coroutine_handle<> handle) {
    suspended = handle;
    state->AddAwaiter(this);
    TweenManager::Current().Watch(state);
    KillOnCancellation();
}

void TweenAwaiter::await_suspend(Routine::Handle routine) {
    routine.promise().wait.kind = FrameWait::Kind::TaskDone;
    // This awaiter lives in the routine's frame, which the runner only tests while it is alive.
    routine.promise().wait.predicate = [this] { return IsReady(); };
    KillOnCancellation();
}

void TweenAwaiter::KillOnCancellation() {
    registration = token.Register([weak = std::weak_ptr<TweenState>(state)] {
        if (const std::shared_ptr<TweenState> tween = weak.lock()) KillForCancellation(*tween);
    });
}

void TweenAwaiter::await_resume() {
    token.Unregister(registration);
    if (token.IsCancellationRequested() || state->GetStatus() != TweenState::Status::Completed)
        throw TaskCanceledException();
}

bool TweenAwaiter::IsReady() const { return !state->IsActive() || token.IsCancellationRequested(); }

}  // namespace OrcaWorks::Platform
