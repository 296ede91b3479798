// The identity tweens are found by again: a name, or the address of any object. An empty key matches nothing.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace OrcaWorks::Platform {

class TweenKey {
public:
    TweenKey() = default;
    TweenKey(std::string name) : value(std::move(name)) {}  // NOLINT: implicit, keys are passed as names
    TweenKey(const char* name) {                            // NOLINT
        if (name != nullptr) value = std::string(name);
    }
    // Objects are keyed by their complete object's address, so a base and a derived (or interface) pointer to the
    // same object make the same key.
    template <typename T>
    TweenKey(const T* object) {  // NOLINT: implicit, keys are passed as pointers
        if (object == nullptr) return;
        if constexpr (std::is_polymorphic_v<T>) {
            value = dynamic_cast<const void*>(object);
        } else {
            value = static_cast<const void*>(object);
        }
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value); }
    bool operator==(const TweenKey&) const = default;

private:
    std::variant<std::monostate, std::string, const void*> value;
};

}  // namespace OrcaWorks::Platform
