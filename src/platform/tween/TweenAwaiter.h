// Suspends a task or a routine until a tween ends or the wait's token is cancelled. The TweenManager resumes a
// task; a routine is resumed by its runner, inside the runner's step.
#pragma once

#include <coroutine>
#include <memory>

#include "platform/async/CancellationToken.h"
#include "platform/async/Routine.h"

namespace OrcaWorks::Platform {

class TweenState;

class TweenAwaiter {
public:
    TweenAwaiter(std::shared_ptr<TweenState> state, CancellationToken token);
    TweenAwaiter(const TweenAwaiter&) = delete;
    TweenAwaiter& operator=(const TweenAwaiter&) = delete;

    // Cancelling the token kills a top-level tween at once.
    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    // A routine is left to its runner to test and resume. Resumed from the tween phase it could stop itself or
    // its owner and have its frame freed while running; stopped while waiting it would leave this awaiter
    // registered with the tween.
    void await_suspend(Routine::Handle routine);
    // Returns when the tween completed; raises TaskCanceledException when it was killed or the token cancelled.
    void await_resume();

    // The wait is over: the tween has ended or the token has been cancelled.
    bool IsReady() const;
    void Resume() { suspended.resume(); }

private:
    void KillOnCancellation();

    std::shared_ptr<TweenState> state;
    CancellationToken token;
    std::coroutine_handle<> suspended;
    int registration = 0;
};

}  // namespace OrcaWorks::Platform
