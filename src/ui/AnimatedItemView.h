// One flying icon of a collected-item flight.
#pragma once

#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/pool/IPoolable.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UIImage.h"

namespace OrcaWorks::UI {

class AnimatedItemView : public Platform::Component, public Platform::IPoolable {
public:
    explicit AnimatedItemView(Platform::Ref<Platform::UIImage> itemImage) : itemImage(std::move(itemImage)) {}
    void UpdateView(const std::string& itemSprite) {
        if (Platform::UIImage* image = itemImage.Get()) image->SetSprite(itemSprite);
    }
    Platform::UIImage* ItemImage() const { return itemImage.Get(); }
    // A flight cut short (the level unloaded) must not go on moving the icon once the pool hands it out again.
    void OnDespawned() override { Platform::TweenManager::Current().Kill(Platform::TweenKey(&GetTransform())); }

private:
    Platform::Ref<Platform::UIImage> itemImage;
};

}  // namespace OrcaWorks::UI
