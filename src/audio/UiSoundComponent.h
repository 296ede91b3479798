// Plays a sound when the button on its object is clicked. Switches play their own on and off sounds (the
// toggle sound types) where they are flipped, since a toggle's value also changes without a click.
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
