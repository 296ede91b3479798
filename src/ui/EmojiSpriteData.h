// The pictures of the emoji faces, per product.
#pragma once

#include <string>
#include <vector>

#include "ui/EmojiType.h"

namespace OrcaWorks::UI {

struct EmojiDetail {
    std::string emojiSprite;  // a picture's name
    EmojiType type = EmojiType::None;
};

struct EmojiSpriteData {
    std::vector<EmojiDetail> emojiDetails;

    // The picture of the first entry of that type; empty when there is none.
    std::string GetSprite(EmojiType emojiType) const {
        for (const EmojiDetail& detail : emojiDetails)
            if (detail.type == emojiType) return detail.emojiSprite;
        return {};
    }
};

}  // namespace OrcaWorks::UI
