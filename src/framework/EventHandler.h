// A bus handler: a target object and one of its methods. Equal target and method make equal handlers,
// so a listener unregisters with a freshly made pair.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace OrcaWorks::Systems {

template <typename EventType>
class EventHandler {
public:
    template <typename Target>
    using Method = void (Target::*)(const EventType&);

    template <typename Target>
    EventHandler(Target* target, Method<Target> method) : target(target) {
        static_assert(sizeof(Method<Target>) <= sizeof(MethodStorage), "method pointer too large");
        std::memcpy(methodBytes.data(), &method, sizeof(method));
        invoke = [](void* t, const MethodStorage& bytes, const EventType& e) {
            Method<Target> m;
            std::memcpy(&m, bytes.data(), sizeof(m));
            (static_cast<Target*>(t)->*m)(e);
        };
    }

    void operator()(const EventType& e) const { invoke(target, methodBytes, e); }
    bool operator==(const EventHandler& other) const {
        return target == other.target && invoke == other.invoke && methodBytes == other.methodBytes;
    }
    const void* GetTarget() const { return target; }

private:
    using MethodStorage = std::array<unsigned char, 2 * sizeof(void*)>;
    void* target;
    MethodStorage methodBytes{};
    void (*invoke)(void*, const MethodStorage&, const EventType&);
};

}  // namespace OrcaWorks::Systems
