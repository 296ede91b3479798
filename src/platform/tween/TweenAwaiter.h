// Suspends a task until a tween ends or the wait's token is cancelled; the TweenManager resumes it.
#pragma once

#include <coroutine>
#include <memory>

#include "platform/async/CancellationToken.h"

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
    // Returns when the tween completed; raises TaskCanceledException when it was killed or the token cancelled.
    void await_resume();

    // The wait is over: the tween has ended or the token has been cancelled.
    bool IsReady() const;
    void Resume() { suspended.resume(); }

private:
    std::shared_ptr<TweenState> state;
    CancellationToken token;
    std::coroutine_handle<> suspended;
    int registration = 0;
};

}  // namespace OrcaWorks::Platform
