// The bus handlers one listener holds for one span of its life, released together.
//
// A component fills its set in OnEnabled and clears it in OnDisabled; a system fills it in Initialize and
// clears it in DeInitialize. What Clear unregisters is exactly what Add registered, so a listener cannot
// unregister another method than the one it registered, nor forget one.
//
// Contract:
// - Add registers on the bus at once, in call order, so handlers run in the order the bus gives any handler.
//   The bus refuses a pair it already has, and the set holds a pair once, so one Clear removes it.
// - AddForEach registers one method taking no record for each listed event class, in the order listed.
// - Clear unregisters every handler of the set and leaves it empty, ready to be filled again. It may run
//   inside a dispatch, also from one of the set's own handlers: the bus's rules for a handler unregistered
//   during a send hold.
// - The destructor clears, so a destroyed listener leaves no handler on the bus.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "framework/EventHandler.h"
#include "framework/EventManager.h"

namespace OrcaWorks::Systems {

class EventSubscriptions {
public:
    EventSubscriptions() = default;
    ~EventSubscriptions() { Clear(); }
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;

    // The record class is the one `method` takes; `method` may be declared in a base of Target.
    template <typename E, typename Target, typename Owner>
    void Add(Target* target, void (Owner::*method)(const E&)) {
        static_assert(std::is_base_of_v<Owner, Target>, "the method belongs to the target");
        const EventHandler<E> handler(target, static_cast<typename EventHandler<E>::template Method<Target>>(method));
        EventManager::RegisterHandler(handler);
        if (!Holds(handler)) subscriptions.push_back(std::make_unique<Handler<E>>(handler));
    }

    // For a reaction that does not read the record and is the same for several event classes.
    template <typename... Events, typename Target>
    void AddForEach(Target* target, void (Target::*method)()) {
        for (const auto& held : subscriptions) {
            if (auto* relay = dynamic_cast<Relay<Target, Events...>*>(held.get());
                relay != nullptr && relay->Calls(target, method)) {
                relay->Register();
                return;
            }
        }
        auto relay = std::make_unique<Relay<Target, Events...>>(target, method);
        relay->Register();
        subscriptions.push_back(std::move(relay));
    }

    void Clear() { subscriptions.clear(); }

private:
    // Unregisters what it registered when it is destroyed.
    class Subscription {
    public:
        virtual ~Subscription() = default;
    };

    template <typename E>
    class Handler final : public Subscription {
    public:
        explicit Handler(const EventHandler<E>& handler) : handler(handler) {}
        ~Handler() override { EventManager::UnregisterHandler(handler); }
        const EventHandler<E>& Get() const { return handler; }

    private:
        EventHandler<E> handler;
    };

    // The bus's target for AddForEach: one handler per event class, each calling the target's method. It
    // touches nothing of its own after that call, as the call may release it.
    template <typename Target, typename... Events>
    class Relay final : public Subscription {
    public:
        Relay(Target* target, void (Target::*method)()) : target(target), method(method) {}
        void Register() { (EventManager::RegisterHandler<Events>(this, &Relay::template On<Events>), ...); }
        ~Relay() override { (EventManager::UnregisterHandler<Events>(this, &Relay::template On<Events>), ...); }
        bool Calls(const Target* other, void (Target::*otherMethod)()) const {
            return target == other && method == otherMethod;
        }

    private:
        template <typename E>
        void On(const E& /*e*/) {
            (target->*method)();
        }

        Target* target;
        void (Target::*method)();
    };

    template <typename E>
    bool Holds(const EventHandler<E>& handler) const {
        for (const auto& held : subscriptions)
            if (const auto* same = dynamic_cast<const Handler<E>*>(held.get());
                same != nullptr && same->Get() == handler)
                return true;
        return false;
    }

    std::vector<std::unique_ptr<Subscription>> subscriptions;
};

}  // namespace OrcaWorks::Systems
