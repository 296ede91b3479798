// Frame-stepped coroutines. A routine runs synchronously until its first wait when started, then the frame
// loop resumes it in the routine phase (or the end-of-frame phase) whenever its wait is satisfied.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/async/FrameWait.h"

namespace OrcaWorks::Platform {

class Routine {
public:
    struct promise_type {
        FrameWait wait;
        std::coroutine_handle<promise_type> pendingChild;  // a nested routine to run before resuming
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    // Gives the coroutine frame to a runner.
    Handle Release() { return std::exchange(handle, {}); }
    bool IsValid() const { return static_cast<bool>(handle); }

    // `co_await Nested()` inside a routine runs the nested routine to its end, then continues.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept {
            parent.promise().wait.kind = FrameWait::Kind::Ready;
            parent.promise().pendingChild = child;
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// Identifies a started routine; empty when the routine could not start.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace OrcaWorks::Platform
