/*
 * Ties three switches and a link button to the systems behind them. At set-up each system's flag
 * is copied to its switch and indicator before a listener is attached. From then on a flip runs
 * the matching change method, which has the system flip its flag, and the state it returns goes to
 * a shared step that slides the indicator and plays a sound.
 */
#include "ui/SettingsPopUp.h"

#include "audio/MusicSystem.h"
#include "audio/SoundSystem.h"
#include "audio/VibrationSystem.h"
#include "framework/Orca.h"
#include "platform/log/Log.h"
#include "platform/services/WebPage.h"
#include "publishing/ProductSettings.h"

namespace OrcaWorks::UI {

using namespace Platform;
using Systems::Orca;

namespace {
const char* Word(bool value) { return value ? "True" : "False"; }

// Shows the system's flag on a switch and its indicator, then has every later flip call `change`.
template <typename Flip>
void Bind(Toggle* toggle, SettingsSlider* slider, bool isEnabled, const Ref<SettingsPopUp>& popUp, Flip change) {
    // The template may lack a part: without the switch there is nothing to listen to, and without
    // the indicator the switch still works.
    if (toggle == nullptr) return;
    toggle->SetIsOn(isEnabled);
    if (slider != nullptr) slider->OnStatusChange(toggle->IsOn(), 0.0f);
    // The new switch value is ignored because `change` flips the system's flag instead of setting
    // it, so switch and flag agree only if they start equal. With sound on, one click turns the
    // switch off, the system returns false and the knob slides to -110.
    toggle->OnValueChanged().Add([popUp, change](bool /*isOn*/) {
        if (SettingsPopUp* self = popUp.Get()) (self->*change)();
    });
}
}  // namespace

void SettingsPopUp::Initialize() {
    BasePopUp::Initialize();
    // Starts at nothing so that the panel isn't seen at full size before the opening animation
    // grows it over 0.3 s.
    if (RectTransform* contents = contentsRect()) contents->GetTransform().SetLocalScale(Vector3::Zero());
    // The listeners keep this reference rather than a bare `this`, and do nothing once it reads
    // empty.
    const Ref<SettingsPopUp> self(this);
    Bind(parts.vibrationToggle.Get(), parts.vibrationSlider.Get(),
         Orca::GetSystem<Systems::VibrationSystem>()->IsVibrationEnabled(), self,
         &SettingsPopUp::ChangeVibrationStatus);
    Bind(parts.soundToggle.Get(), parts.soundSlider.Get(), Orca::GetSystem<Systems::SoundSystem>()->IsSoundEnabled(),
         self, &SettingsPopUp::ChangeSoundStatus);
    Bind(parts.musicToggle.Get(), parts.musicSlider.Get(), Orca::GetSystem<Systems::MusicSystem>()->IsMusicEnabled(),
         self, &SettingsPopUp::ChangeMusicStatus);
    if (Button* privacy = parts.privacyPolicyButton.Get())
        privacy->OnClick().Add([self] {
            if (SettingsPopUp* popUp = self.Get()) popUp->OpenPrivacyPolicy();
        });
}

Routine SettingsPopUp::AppearProgress() { return GrowContents(OPEN_TIME); }

void SettingsPopUp::ChangeVibrationStatus() {
    const bool isActive = Orca::GetSystem<Systems::VibrationSystem>()->ChangeVibrationStatus();
    ShowChange(parts.vibrationSlider.Get(), isActive);
    Log::Info(Log::Format("Vibraiton status changed to: {0}", Word(isActive)));
}

void SettingsPopUp::ChangeSoundStatus() {
    // The flag flips before the feedback plays, so switching sound on is already heard.
    const bool isActive = Orca::GetSystem<Systems::SoundSystem>()->ChangeSoundStatus();
    ShowChange(parts.soundSlider.Get(), isActive);
    Log::Info(Log::Format("Music sound status changed to: {0}", Word(isActive)));
}

void SettingsPopUp::ChangeMusicStatus() {
    const bool isActive = Orca::GetSystem<Systems::MusicSystem>()->ChangeMusicStatus();
    ShowChange(parts.musicSlider.Get(), isActive);
    Log::Info(Log::Format("Music sound status changed to: {0}", Word(isActive)));
}

void SettingsPopUp::ShowChange(SettingsSlider* slider, bool isActive) {
    if (slider != nullptr) slider->OnStatusChange(isActive, SLIDE_TIME);
    // A switch's value also changes without a click, so it plays its own sound here rather than a click. With
    // sound just switched off this plays nothing.
    Orca::GetSystem<Systems::SoundSystem>()->PlayUI(
        nullptr, "", isActive ? Systems::SoundType::ToggleButtonEnabled : Systems::SoundType::ToggleButtonDisabled);
}

void SettingsPopUp::OpenPrivacyPolicy() {
    const std::string& address = Systems::ProductSettings::Shipped().privacyPolicyUrl;
    if (address.empty()) {
        Log::Warning("The privacy policy has no address (\"privacyPolicyUrl\" in product.json); nothing is opened.");
        return;
    }
    WebPage::Open(address);
}

}  // namespace OrcaWorks::UI
