// Asks for a collected-item flight: copies of a picture released from a user-interface rectangle to a counter.
#pragma once

#include <memory>
#include <string>

#include "framework/CustomEvent.h"
#include "framework/EventManager.h"
#include "platform/objects/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnimatedItemTargetType.h"

namespace OrcaWorks::UI {

class AnimateItemEvent : public Systems::CustomEvent {
public:
    // Builds the record and sends it. `followers` icons come after the first one.
    static std::shared_ptr<AnimateItemEvent> Create(std::string itemSprite, int followers,
                                                    Platform::RectTransform* origin, AnimatedItemTargetType target) {
        auto record =
            std::shared_ptr<AnimateItemEvent>(new AnimateItemEvent(std::move(itemSprite), followers, origin, target));
        Systems::EventManager::Send(record);
        return record;
    }
    const std::string& ItemSprite() const { return itemSprite; }
    int Followers() const { return followers; }
    Platform::RectTransform* Origin() const { return origin.Get(); }
    AnimatedItemTargetType Target() const { return target; }

private:
    AnimateItemEvent(std::string itemSprite, int followers, Platform::RectTransform* origin,
                     AnimatedItemTargetType target)
        : itemSprite(std::move(itemSprite)), followers(followers), origin(origin), target(target) {}
    std::string itemSprite;
    int followers;
    Platform::Ref<Platform::RectTransform> origin;
    AnimatedItemTargetType target;
};

}  // namespace OrcaWorks::UI
