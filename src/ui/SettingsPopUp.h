// The settings pop-up: switches for vibration, sound effects and music, and the privacy policy. The switches keep
// no state of their own: they show and flip the flags of the vibration, sound and music systems, which save them.
#pragma once

#include "platform/objects/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "ui/BasePopUp.h"
#include "ui/SettingsSlider.h"

namespace OrcaWorks::UI {

class SettingsPopUp : public BasePopUp {
public:
    static constexpr float OPEN_TIME = 0.3f;
    static constexpr float SLIDE_TIME = 0.2f;

    // The template's parts.
    struct Parts {
        Platform::Ref<Platform::Toggle> vibrationToggle;
        Platform::Ref<SettingsSlider> vibrationSlider;
        Platform::Ref<Platform::Toggle> soundToggle;
        Platform::Ref<SettingsSlider> soundSlider;
        Platform::Ref<Platform::Toggle> musicToggle;
        Platform::Ref<SettingsSlider> musicSlider;
        Platform::Ref<Platform::Button> privacyPolicyButton;
    };

    explicit SettingsPopUp(Parts parts) : parts(std::move(parts)) {}

    // Flip one setting through its system, slide its indicator and play the switch's on or off sound.
    void ChangeVibrationStatus();
    void ChangeSoundStatus();
    void ChangeMusicStatus();
    // Opens the product's privacy-policy page in the browser.
    void OpenPrivacyPolicy();

    const Parts& GetParts() const { return parts; }

protected:
    // The background tap, then: the panel at scale 0, each switch set to its system's flag (before listening,
    // so nothing is flipped) with its indicator there at once, then the listeners.
    void Initialize() override;
    // The panel grows to full size with an overshoot.
    Platform::Routine AppearProgress() override;

private:
    void ShowChange(SettingsSlider* slider, bool isActive);

    Parts parts;
};

}  // namespace OrcaWorks::UI
