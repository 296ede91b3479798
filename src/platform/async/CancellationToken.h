// Cooperative cancellation: a source signals, its tokens observe, linked sources follow their parents.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace OrcaWorks::Platform {

// Raised out of an awaited wait or task whose token was cancelled.
class TaskCanceledException : public std::runtime_error {
public:
    TaskCanceledException() : std::runtime_error("The task was cancelled") {}
};

namespace Detail {
struct CancellationState {
    bool cancelled = false;
    int nextId = 1;
    std::vector<std::pair<int, std::function<void()>>> callbacks;
    // Registrations this (linked) state holds on its parents, removed when it goes away.
    std::vector<std::pair<std::weak_ptr<CancellationState>, int>> parentRegistrations;
    ~CancellationState();
    void Cancel();
    int Register(std::function<void()> callback);
    void Unregister(int id);
};
}  // namespace Detail

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state && state->cancelled; }
    bool CanBeCanceled() const { return state != nullptr; }
    // Raises TaskCanceledException when cancelled.
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw TaskCanceledException();
    }
    // Runs `callback` once when the token is cancelled (at once if it already is); returns an id for Unregister.
    int Register(std::function<void()> callback) const;
    void Unregister(int id) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> s) : state(std::move(s)) {}
    std::shared_ptr<Detail::CancellationState> state;
};

class CancellationSource {
public:
    CancellationSource() : state(std::make_shared<Detail::CancellationState>()) {}
    // A source cancelled when any of `parents` is cancelled (or at once, if one already is).
    static CancellationSource CreateLinked(std::initializer_list<CancellationToken> parents);

    CancellationToken Token() const { return CancellationToken(state); }
    bool IsCancellationRequested() const { return state->cancelled; }
    // Idempotent; callbacks run once, in registration order.
    void Cancel() { state->Cancel(); }

private:
    std::shared_ptr<Detail::CancellationState> state;
};

}  // namespace OrcaWorks::Platform
