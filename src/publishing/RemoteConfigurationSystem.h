// Values meant to be tuned remotely; the one it holds is the level after which the player is asked to rate
// the game.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/BaseSystem.h"
#include "platform/storage/InputFile.h"
#include "platform/storage/JsonDocument.h"

namespace OrcaWorks::Systems {

class RemoteConfigurationSystem : public BaseSystem<RemoteConfigurationSystem> {
public:
    int RateUsLevel = 2;

    // The object read from `json`; `defaultValue` for empty text and for anything that cannot be read as a T.
    // The JSON type is a parameter so that this header needs only the forward declarations; a caller includes
    // the full library where it reads a value.
    template <typename T, typename TJson = nlohmann::json>
    static T TryGetJson(const std::string& json, T defaultValue) {
        if (json.empty()) return defaultValue;
        // Through the bounded parser, so that no text, however deep, can take the game down.
        TJson document;
        if (json.size() > Platform::InputFile::MAX_BYTES || Platform::JsonDocument::Parse(json, document))
            return defaultValue;
        try {
            return document.template get<T>();
        } catch (const std::exception&) {
            return defaultValue;
        }
    }
};

}  // namespace OrcaWorks::Systems
