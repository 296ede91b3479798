// Waits for the next event of a class as a task. The listener is registered at construction, so an event
// sent before the wait starts is not missed; it is unregistered after a successful wait or on destruction.
// A wait may outlive its awaiter: discarding the awaiter ends the wait with none.
#pragma once

#include <memory>

#include "framework/EventSubscriptions.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/async/Wait.h"

namespace OrcaWorks::Systems {

// What an awaiter and its pending wait share, so that the wait never reaches into a discarded awaiter.
template <typename T>
class EventCatch {
public:
    EventCatch() = default;
    EventCatch(const EventCatch&) = delete;
    EventCatch& operator=(const EventCatch&) = delete;

    void Listen() { listening.Add(this, &EventCatch::OnEvent); }
    void StopListening() { listening.Clear(); }
    // The awaiter is gone: it listens no more, and a wait still pending ends.
    void Abandon() {
        StopListening();
        abandoned = true;
    }

    bool HasTriggered() const { return hasTriggered; }
    bool IsAbandoned() const { return abandoned; }
    const std::shared_ptr<const T>& Record() const { return record; }

private:
    void OnEvent(const T& e) {
        record = std::make_shared<const T>(e);
        hasTriggered = true;
    }

    std::shared_ptr<const T> record;
    bool hasTriggered = false;
    bool abandoned = false;
    EventSubscriptions listening;
};

template <typename T>
class EventAwaiter {
public:
    EventAwaiter() : caught(std::make_shared<EventCatch<T>>()) { caught->Listen(); }
    ~EventAwaiter() { caught->Abandon(); }
    EventAwaiter(const EventAwaiter&) = delete;
    EventAwaiter& operator=(const EventAwaiter&) = delete;

    // Completes with the record caught, or with none when `token` is cancelled or the awaiter is discarded
    // first (no error then).
    Platform::Task<std::shared_ptr<const T>> AwaitPhase(Platform::CancellationToken token = {}) {
        return Await(caught, std::move(token));
    }

private:
    // Static, so that the coroutine holds the shared catch and never the awaiter.
    static Platform::Task<std::shared_ptr<const T>> Await(std::shared_ptr<EventCatch<T>> caught,
                                                          Platform::CancellationToken token) {
        Platform::FrameAwaiter arrived = Platform::Wait::Until([caught, token] {
            return caught->HasTriggered() || caught->IsAbandoned() || token.IsCancellationRequested();
        });
        co_await arrived;
        if (!caught->HasTriggered()) co_return nullptr;
        caught->StopListening();
        co_return caught->Record();
    }

    std::shared_ptr<EventCatch<T>> caught;
};

// The same as a routine: AwaitPhase ends after the event has arrived (or the awaiter was discarded);
// RetrieveData then gives the record.
template <typename T>
class EnumerableEventAwaiter {
public:
    EnumerableEventAwaiter() : caught(std::make_shared<EventCatch<T>>()) { caught->Listen(); }
    ~EnumerableEventAwaiter() { caught->Abandon(); }
    EnumerableEventAwaiter(const EnumerableEventAwaiter&) = delete;
    EnumerableEventAwaiter& operator=(const EnumerableEventAwaiter&) = delete;

    Platform::Routine AwaitPhase() { return Await(caught); }

    // Unregisters the listener and returns the record caught (none if nothing arrived yet).
    std::shared_ptr<const T> RetrieveData() {
        caught->StopListening();
        return caught->Record();
    }

private:
    static Platform::Routine Await(std::shared_ptr<EventCatch<T>> caught) {
        while (!caught->HasTriggered() && !caught->IsAbandoned()) co_await Platform::Wait::NextFrame();
        caught->StopListening();
    }

    std::shared_ptr<EventCatch<T>> caught;
};

}  // namespace OrcaWorks::Systems
