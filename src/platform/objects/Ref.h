// Weak handle to a scene object or component. A destroyed target reads as empty, so a Ref never dangles.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/objects/Object.h"

namespace OrcaWorks::Platform {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a live object owned by its scene or game object; `target` may be null.
    Ref(T* target) {  // NOLINT: implicit on purpose, so Ref fields can be assigned from pointers
        if (target == nullptr) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = static_cast<Object*>(target);
        } else {
            object = dynamic_cast<Object*>(target);  // interfaces implemented by objects
        }
        if (object == nullptr) return;
        // Aliasing: shares the object's ownership block but points at the T view of it.
        weak = std::shared_ptr<T>(object->shared_from_this(), target);
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The target, or null when it never existed or has been destroyed.
    T* Get() const {
        const std::shared_ptr<T> strong = weak.lock();
        if (!strong || object->IsDestroyed()) return nullptr;
        return strong.get();
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        weak.reset();
        object = nullptr;
    }

    // Identity comparison: two refs are equal when they point at the same object (both empty counts as equal).
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    std::weak_ptr<T> weak;
    Object* object = nullptr;  // read only while `weak` is alive
};

}  // namespace OrcaWorks::Platform
