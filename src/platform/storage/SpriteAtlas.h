// Sprites cut from shared images, found by name, so that one asset brings a whole set of them.
#pragma once

#include <map>
#include <string>

#include "platform/storage/Sprite.h"

namespace OrcaWorks::Platform {

struct SpriteAtlas {
    std::map<std::string, Sprite> sprites;

    // The sprite of that name, or none.
    const Sprite* GetSprite(const std::string& name) const {
        const auto found = sprites.find(name);
        return found != sprites.end() ? &found->second : nullptr;
    }
};

}  // namespace OrcaWorks::Platform
