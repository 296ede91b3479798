// Asks for a collected-item flight: copies of a picture released from a user-interface rectangle to a counter.
#pragma once

#include <string>

#include "framework/SelfSendingEvent.h"
#include "platform/objects/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnimatedItemTargetType.h"

namespace OrcaWorks::UI {

class AnimateItemEvent : public Systems::SelfSendingEvent<AnimateItemEvent, std::string, int, Platform::RectTransform*,
                                                          AnimatedItemTargetType> {
public:
    const std::string& ItemSprite() const { return itemSprite; }
    int Followers() const { return followers; }
    Platform::RectTransform* Origin() const { return origin.Get(); }
    AnimatedItemTargetType Target() const { return target; }

private:
    friend EventRecord;
    // `followers` icons come after the first one.
    AnimateItemEvent(std::string itemSprite, int followers, Platform::RectTransform* origin,
                     AnimatedItemTargetType target)
        : itemSprite(std::move(itemSprite)), followers(followers), origin(origin), target(target) {}
    std::string itemSprite;
    int followers;
    Platform::Ref<Platform::RectTransform> origin;
    AnimatedItemTargetType target;
};

}  // namespace OrcaWorks::UI
