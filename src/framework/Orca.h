// The registry of systems: one system per type, found or created and initialised on demand. The registry belongs
// to the running engine: a reset forgets every system.
#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "framework/ISystem.h"
#include "framework/SingletonComponent.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Systems {

// Raised when a second system registers under a type that is already registered.
class DuplicateSystemException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Orca : public SingletonComponent<Orca> {
public:
    // Adds `service` under T; raises DuplicateSystemException when T is already registered.
    template <typename T>
    static void AddSystem(ISystem* service) {
        auto& map = systems();
        const std::type_index key(typeid(T));
        auto it = map.find(key);
        if (it != map.end() && it->second) {
            throw DuplicateSystemException("An item with the same key has already been added. Key: " +
                                           Platform::FullTypeName<T>());
        }
        map[key] = service;
    }

    // The registered T; otherwise the first active T in the loaded scenes, or a new object named after T
    // carrying a new T; initialised before it is returned. Null when the system did not register.
    template <typename T>
    static T* GetSystem() {
        auto& map = systems();
        const std::type_index key(typeid(T));
        if (auto it = map.find(key); it != map.end()) {
            if (ISystem* found = it->second.Get()) return static_cast<T*>(found);
            map.erase(it);  // its object is gone
        }
        T* system = Platform::Engine::Current().Scenes().template FindComponent<T>();
        if (system == nullptr) {
            Platform::GameObject* object = Platform::GameObject::Create(Platform::ShortTypeName<T>());
            system = object->template AddComponent<T>();
        }
        if (system != nullptr) system->Init();
        auto again = map.find(key);
        return again != map.end() ? static_cast<T*>(again->second.Get()) : nullptr;
    }

    // Removes the entry for T whatever object it holds.
    template <typename T>
    static void RemoveService(ISystem* /*service*/) {
        systems().erase(std::type_index(typeid(T)));
    }

    template <typename T>
    static bool IsRegistered() {
        auto& map = systems();
        auto it = map.find(std::type_index(typeid(T)));
        return it != map.end() && it->second;
    }

private:
    struct Registered {
        std::unordered_map<std::type_index, Platform::Ref<ISystem>> byType;
    };
    static std::unordered_map<std::type_index, Platform::Ref<ISystem>>& systems() {
        return Platform::Engine::Current().State<Registered>().byType;
    }
};

}  // namespace OrcaWorks::Systems
