// Waits for the next event of a class as a task. The listener is registered at construction, so an event
// sent before the wait starts is not missed; it is unregistered after a successful wait or on destruction.
#pragma once

#include <memory>

#include "framework/EventManager.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/async/Wait.h"

namespace OrcaWorks::Systems {

template <typename T>
class EventAwaiter {
public:
    EventAwaiter() { EventManager::RegisterHandler<T>(this, &EventAwaiter::OnEvent); }
    ~EventAwaiter() { EventManager::UnregisterHandler<T>(this, &EventAwaiter::OnEvent); }
    EventAwaiter(const EventAwaiter&) = delete;
    EventAwaiter& operator=(const EventAwaiter&) = delete;

    // Completes with the record caught, or with none when `token` is cancelled first (no error then).
    // The awaiter must outlive the task.
    Platform::Task<std::shared_ptr<const T>> AwaitPhase(Platform::CancellationToken token = {}) {
        Platform::FrameAwaiter arrived =
            Platform::Wait::Until([this, token] { return _hasTriggered || token.IsCancellationRequested(); });
        co_await arrived;
        if (!_hasTriggered) co_return nullptr;
        EventManager::UnregisterHandler<T>(this, &EventAwaiter::OnEvent);
        co_return _eventToAwait;
    }

private:
    void OnEvent(const T& e) {
        _eventToAwait = std::make_shared<const T>(e);
        _hasTriggered = true;
    }

    std::shared_ptr<const T> _eventToAwait;
    bool _hasTriggered = false;
};

// The same as a routine: AwaitPhase ends after the event has arrived; RetrieveData then gives the record.
template <typename T>
class EnumerableEventAwaiter {
public:
    EnumerableEventAwaiter() { EventManager::RegisterHandler<T>(this, &EnumerableEventAwaiter::OnEvent); }
    ~EnumerableEventAwaiter() { Unregister(); }
    EnumerableEventAwaiter(const EnumerableEventAwaiter&) = delete;
    EnumerableEventAwaiter& operator=(const EnumerableEventAwaiter&) = delete;

    Platform::Routine AwaitPhase() {
        while (!_hasTriggered) co_await Platform::Wait::NextFrame();
        Unregister();
    }

    // Unregisters the listener and returns the record caught (none if nothing arrived yet).
    std::shared_ptr<const T> RetrieveData() {
        Unregister();
        return _eventToAwait;
    }

private:
    void OnEvent(const T& e) {
        _eventToAwait = std::make_shared<const T>(e);
        _hasTriggered = true;
    }
    void Unregister() { EventManager::UnregisterHandler<T>(this, &EnumerableEventAwaiter::OnEvent); }

    std::shared_ptr<const T> _eventToAwait;
    bool _hasTriggered = false;
};

}  // namespace OrcaWorks::Systems
