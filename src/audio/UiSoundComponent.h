// Plays a sound when the control on its object is clicked (a button's click, a toggle's flip).
#pragma once

#include <memory>

#include "audio/Sound.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Systems {

class UiSoundComponent : public Platform::Component {
public:
    explicit UiSoundComponent(std::shared_ptr<Sound> sound = nullptr) : sound(std::move(sound)) {}

    void SetSound(std::shared_ptr<Sound> value) { sound = std::move(value); }
    // The click: without a sound a warning naming the object, otherwise the sound on the shared source.
    void OnPointerClick();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::shared_ptr<Sound> sound;
    int listenerId = 0;
};

}  // namespace OrcaWorks::Systems
