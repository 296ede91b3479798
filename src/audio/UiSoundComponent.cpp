/*
 * Ties a button's click to a sound on the shared interface source, listening only while the
 * component is enabled.
 */
#include "audio/UiSoundComponent.h"

#include "audio/SoundSystem.h"
#include "framework/Orca.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"

namespace OrcaWorks::Systems {

void UiSoundComponent::OnEnabled() {
    // The listener captures this component, so OnDisabled has to remove it.
    if (auto* button = GetGameObject().GetComponent<Platform::Button>())
        listenerId = button->OnClick().Add([this] { OnPointerClick(); });
}

void UiSoundComponent::OnDisabled() {
    // Zero means nothing was registered, as when the object had no button.
    if (listenerId == 0) return;
    if (auto* button = GetGameObject().GetComponent<Platform::Button>()) button->OnClick().Remove(listenerId);
    listenerId = 0;
}

void UiSoundComponent::OnPointerClick() {
    if (!sound) {
        Platform::Log::Warning("Sound has not been assigned to the " + GetName());
        return;
    }
    // The sound is never null here, so PlayUI does not look up the blank name or None.
    if (SoundSystem* soundSystem = Orca::GetSystem<SoundSystem>())
        soundSystem->PlayUI(sound.get(), "", SoundType::None);
}

}  // namespace OrcaWorks::Systems
