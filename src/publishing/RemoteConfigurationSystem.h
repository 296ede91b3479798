// Values meant to be tuned remotely; the one it holds is the level after which the player is asked to rate
// the game.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "framework/BaseSystem.h"

namespace OrcaWorks::Systems {

class RemoteConfigurationSystem : public BaseSystem<RemoteConfigurationSystem> {
public:
    int RateUsLevel = 2;

    // The object read from `json`; `defaultValue` for empty text and for anything that cannot be read as a T.
    template <typename T>
    static T TryGetJson(const std::string& json, T defaultValue) {
        if (json.empty()) return defaultValue;
        try {
            return nlohmann::json::parse(json).get<T>();
        } catch (const std::exception&) {
            return defaultValue;
        }
    }
};

}  // namespace OrcaWorks::Systems
