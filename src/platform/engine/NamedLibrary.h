// Values the running engine keeps by name (none after a reset), such as the pictures and models content registers
// at start for the painters.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

template <typename T>
class NamedLibrary {
public:
    // Registering a name again replaces its value.
    static void Register(std::string name, T value) { Values().insert_or_assign(std::move(name), std::move(value)); }
    // Null when nothing has that name.
    static const T* Find(const std::string& name) {
        auto found = Values().find(name);
        return found == Values().end() ? nullptr : &found->second;
    }

private:
    struct Held {
        std::map<std::string, T, std::less<>> byName;
    };
    static std::map<std::string, T, std::less<>>& Values() { return Engine::Current().State<Held>().byName; }
};

}  // namespace OrcaWorks::Platform
