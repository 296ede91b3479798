// The typed event bus of the running engine: synchronous, newest handler first, no queues or filters. Its
// handlers belong to the engine: a reset drops every one.
//
// Dispatch rules:
// - Send<E> calls every handler registered for exactly E (not for its bases or subclasses), newest first,
//   on the caller's thread, and returns after the oldest one returned.
// - A handler may unregister itself or any handler already called; the rest of the dispatch is unaffected.
// - Handlers registered during a dispatch are called from the next send on.
// - Handlers unregistered during a dispatch before being reached are not called; no handler runs twice in
//   one dispatch, and the walk never reads past the end of the list.
// - A handler's error ends the dispatch and reaches the sender. Dispatch is re-entrant.
// - Nothing is allocated per send beyond the record the sender made.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/CustomEvent.h"
#include "framework/EventHandler.h"
#include "platform/engine/Engine.h"

namespace OrcaWorks::Systems {

class EventManager {
public:
    // Adds the handler unless an equal one is registered.
    template <typename E, typename Target>
    static void RegisterHandler(Target* target, typename EventHandler<E>::template Method<Target> method) {
        RegisterHandler(EventHandler<E>(target, method));
    }
    template <typename E>
    static void RegisterHandler(const EventHandler<E>& handler) {
        Holder<E>& holder = Holder<E>::Instance();
        for (const Entry<E>& entry : holder.handlers)
            if (entry.handler == handler) return;
        holder.handlers.push_back(Entry<E>{handler, ++holder.lastId});
    }

    // Removes the first equal handler; nothing when there is none.
    template <typename E, typename Target>
    static void UnregisterHandler(Target* target, typename EventHandler<E>::template Method<Target> method) {
        UnregisterHandler(EventHandler<E>(target, method));
    }
    template <typename E>
    static void UnregisterHandler(const EventHandler<E>& handler) {
        Holder<E>& holder = Holder<E>::Instance();
        for (auto it = holder.handlers.begin(); it != holder.handlers.end(); ++it) {
            if (it->handler == handler) {
                holder.handlers.erase(it);
                return;
            }
        }
    }

    template <typename E>
    static void Send(const E& eventData) {
        static_assert(std::is_base_of_v<CustomEvent, E>, "events derive from CustomEvent");
        Holder<E>& holder = Holder<E>::Instance();
        auto& list = holder.handlers;
        if (list.empty()) return;
        // Registration ids grow with list position, so "the next older handler still registered" is the
        // highest position whose id is below the last one called.
        std::uint64_t below = holder.lastId + 1;
        std::size_t position = list.size();
        while (true) {
            if (position > list.size()) position = list.size();
            while (position > 0 && list[position - 1].id >= below) --position;
            if (position == 0) return;
            const Entry<E> entry = list[position - 1];
            below = entry.id;
            entry.handler(eventData);
        }
    }
    template <typename E>
    static void Send(const std::shared_ptr<E>& eventData) {
        Send<E>(*eventData);
    }

    template <typename E>
    static std::size_t HandlerCount() {
        return Holder<E>::Instance().handlers.size();
    }

private:
    template <typename E>
    struct Entry {
        EventHandler<E> handler;
        std::uint64_t id;
    };

    template <typename E>
    struct Holder {
        std::vector<Entry<E>> handlers;
        std::uint64_t lastId = 0;
        static Holder& Instance() { return Platform::Engine::Current().State<Holder>(); }
    };
};

// `record->Send()` style: sends a record under its own class.
namespace EventExtensions {
template <typename E>
void Send(const std::shared_ptr<E>& customEvent) {
    EventManager::Send<E>(*customEvent);
}
}  // namespace EventExtensions

}  // namespace OrcaWorks::Systems
