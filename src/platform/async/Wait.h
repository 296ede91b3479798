// Awaitable frame waits for routines and tasks: `co_await Wait::Seconds(0.5)`.
// A cancelled token ends the wait at the next routine or end-of-frame pass with TaskCanceledException, in a
// task or a routine alike; a routine that lets it escape ends quietly.
// Bind a condition wait whose predicate captures by value to a local before awaiting it
// (`auto ready = Wait::Until([token] {...}); co_await ready;`): GCC 12 destroys a capturing lambda that is a
// temporary inside a co_await operand twice.
#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/FrameWait.h"
#include "platform/async/Routine.h"
#include "platform/async/TaskScheduler.h"
#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

class FrameAwaiter {
public:
    FrameAwaiter(FrameWait wait, CancellationToken token) : wait(std::move(wait)), token(std::move(token)) {}

    bool await_ready() const {
        if (token.IsCancellationRequested()) return true;
        // Condition waits are tested at once: a condition that already holds does not cost a frame.
        if (wait.kind == FrameWait::Kind::Until) return wait.predicate();
        if (wait.kind == FrameWait::Kind::While) return !wait.predicate();
        return false;
    }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        if constexpr (std::is_same_v<Promise, Routine::promise_type>) {
            wait.token = token;
            handle.promise().wait = std::move(wait);
        } else {
            Engine::Current().GetModule<TaskScheduler>().Add(handle, std::move(wait), token, &cancelled);
        }
    }
    void await_resume() const {
        if (cancelled || token.IsCancellationRequested()) throw TaskCanceledException();
    }

private:
    FrameWait wait;
    CancellationToken token;
    bool cancelled = false;
};

namespace Wait {
inline FrameAwaiter NextFrame(CancellationToken token = {}) { return {FrameWait::NextFrame(), std::move(token)}; }
inline FrameAwaiter EndOfFrame(CancellationToken token = {}) { return {FrameWait::EndOfFrame(), std::move(token)}; }
// Seconds of game time: follows the time scale.
inline FrameAwaiter Seconds(double seconds, CancellationToken token = {}) {
    return {FrameWait::GameSeconds(seconds), std::move(token)};
}
// Seconds of unscaled time: ignores the time scale.
inline FrameAwaiter RealSeconds(double seconds, CancellationToken token = {}) {
    return {FrameWait::RealSeconds(seconds), std::move(token)};
}
inline FrameAwaiter Until(std::function<bool()> predicate, CancellationToken token = {}) {
    return {FrameWait::Until(std::move(predicate)), std::move(token)};
}
inline FrameAwaiter While(std::function<bool()> predicate, CancellationToken token = {}) {
    return {FrameWait::While(std::move(predicate)), std::move(token)};
}
}  // namespace Wait

}  // namespace OrcaWorks::Platform
