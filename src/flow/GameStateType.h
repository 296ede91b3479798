// The identity of a game-state class: compared by type, saved under the class's short name.
#pragma once

#include <string>
#include <typeinfo>

namespace OrcaWorks::Systems {

class BaseGameState;

class GameStateType {
public:
    template <typename T>
    static GameStateType Of() {
        return GameStateType(typeid(T));
    }
    // The class of `state` itself, not of the reference it is seen through.
    static GameStateType Of(const BaseGameState& state);

    // The stable saved name, e.g. "GameWonState".
    std::string Name() const;
    // The name with its namespaces, e.g. "OrcaWorks.Systems.GameWonState".
    std::string FullName() const;

    bool operator==(const GameStateType& other) const { return *type == *other.type; }

private:
    explicit GameStateType(const std::type_info& type) : type(&type) {}

    const std::type_info* type;  // type_info objects live for the whole program
};

}  // namespace OrcaWorks::Systems
