// Asynchronous tasks: eager coroutines that run until their first wait when called and can be awaited,
// combined (WhenAll) or left to finish on their own (Forget). Cancellation travels as TaskCanceledException.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/FrameWait.h"
#include "platform/async/Routine.h"

namespace OrcaWorks::Platform {

template <typename T = void>
class Task;

namespace Detail {

// Logs an error that a forgotten task ended with; cancellations are silent.
void ReportForgottenTaskError(const std::exception_ptr& error);

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            TaskPromiseBase& promise = handle.promise();
            if (promise.continuation) return promise.continuation;
            if (promise.detached) {
                ReportForgottenTaskError(promise.error);
                handle.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

template <typename T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace Detail

template <typename T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle(h) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(handle); }
    bool IsCompleted() const { return handle && handle.done(); }
    bool IsFaulted() const { return IsCompleted() && handle.promise().error; }
    bool IsCanceled() const {
        if (!IsFaulted()) return false;
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const TaskCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    // The result of a completed task; rethrows its error.
    decltype(auto) GetResult() const {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
        if constexpr (!std::is_void_v<T>) return *handle.promise().value;
    }

    // Lets the task run to its end without an owner; an error other than cancellation is logged.
    void Forget() {
        if (!handle) return;
        if (handle.done()) {
            Detail::ReportForgottenTaskError(handle.promise().error);
            handle.destroy();
        } else {
            handle.promise().detached = true;
            handle.promise().continuation = nullptr;
        }
        handle = {};
    }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> awaiting) noexcept {
            if constexpr (std::is_same_v<Promise, Routine::promise_type>) {
                // The runner resumes a routine inside its own step, never the task directly: a routine that
                // then stops itself or its owner must not have its frame freed while it runs.
                awaiting.promise().wait.kind = FrameWait::Kind::TaskDone;
                awaiting.promise().wait.predicate = [task = handle] { return task.done(); };
            } else {
                handle.promise().continuation = awaiting;
            }
        }
        decltype(auto) await_resume() const { return ResultOf(handle); }
        static decltype(auto) ResultOf(Handle h) {
            if constexpr (std::is_void_v<T>) {
                if (h && h.promise().error) std::rethrow_exception(h.promise().error);
            } else {
                if (h.promise().error) std::rethrow_exception(h.promise().error);
                return std::move(*h.promise().value);
            }
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle}; }

private:
    // A task dropped before its end keeps running and frees itself when it finishes.
    void Release() {
        if (!handle) return;
        if (handle.done()) {
            handle.destroy();
        } else {
            handle.promise().detached = true;
            handle.promise().continuation = nullptr;
        }
        handle = {};
    }

    Handle handle;
};

template <typename T>
Task<T> Detail::TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> Detail::TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// Completes when every task has completed; the first error (in list order) is raised after all are done.
Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace OrcaWorks::Platform
