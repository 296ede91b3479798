// A feedback that shows an emoji face.
#pragma once

#include <memory>

#include "platform/objects/Ref.h"
#include "platform/ui/UIImage.h"
#include "ui/BaseFeedback.h"
#include "ui/EmojiSpriteData.h"

namespace OrcaWorks::UI {

// Remembers which emoji to show and leaves the picture to OnPreAppear, so the type has to be set
// before Appear.
class EmojiFeedback : public BaseFeedback {
public:
    EmojiFeedback(Platform::Ref<Platform::RectTransform> content, Platform::Ref<Platform::UIImage> image,
                  std::shared_ptr<const EmojiSpriteData> emojiSpriteData)
        : BaseFeedback(std::move(content)), image(std::move(image)), emojiSpriteData(std::move(emojiSpriteData)) {}

    // Returns the feedback itself for chaining. A pooled feedback keeps its last type, since the
    // resets on spawning do not touch it.
    EmojiFeedback* SetEmojiType(EmojiType type) {
        emojiType = type;
        return this;
    }
    EmojiType GetEmojiType() const { return emojiType; }

protected:
    void OnPreAppear() override;

private:
    Platform::Ref<Platform::UIImage> image;
    std::shared_ptr<const EmojiSpriteData> emojiSpriteData;
    EmojiType emojiType = EmojiType::None;
};

}  // namespace OrcaWorks::UI
