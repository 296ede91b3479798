/*
 * Picks the sprite for the current emoji type as the feedback appears, passing an empty name
 * without sprite data.
 */
#include "ui/EmojiFeedback.h"

#include <string>

#include "platform/log/Log.h"

namespace OrcaWorks::UI {

void EmojiFeedback::OnPreAppear() {
    BaseFeedback::OnPreAppear();
    Platform::Log::Info(std::string(NameOf(emojiType)));
    if (Platform::UIImage* picture = image.Get())
        picture->SetSprite(emojiSpriteData != nullptr ? emojiSpriteData->GetSprite(emojiType) : std::string());
}

}  // namespace OrcaWorks::UI
