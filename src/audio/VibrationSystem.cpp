/*
 * Passes haptic presets to the device through one gate, TriggerHapticIfEnabled, which needs both
 * device support and the player's switch. The named triggers go straight to that gate, while
 * TriggerHaptic first applies a minimum interval shared by all instances. Support is read in
 * Initialize and then followed by a listener until DeInitialize.
 */
#include "audio/VibrationSystem.h"

#include "audio/VibrationChangeEvent.h"
#include "framework/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/HapticsEngine.h"

namespace OrcaWorks::Systems {

using Platform::HapticPreset;

namespace {
// Shared by every instance, as one device is, for the running engine: its game time starts again after a reset.
struct LastHaptic {
    // Starting at zero means TriggerHaptic also stays silent for the first 0.05 seconds of game
    // time.
    double time = 0.0;
};
}  // namespace

void VibrationSystem::Initialize() {
    BaseSystem<VibrationSystem>::Initialize();
    isSupported = IsHapticsSupported();
    // The listener captures this system, so DeInitialize has to remove it by the stored id before
    // the system goes away.
    supportListenerId =
        Platform::HapticsEngine::Current().OnSupportChanged().Add([this](bool supported) { isSupported = supported; });
}

void VibrationSystem::DeInitialize() {
    Platform::HapticsEngine::Current().OnSupportChanged().Remove(supportListenerId);
    supportListenerId = 0;
    BaseSystem<VibrationSystem>::DeInitialize();
}

void VibrationSystem::SetDefaults() {
    BaseSystem<VibrationSystem>::SetDefaults();
    isVibrationEnabled = false;
}

void VibrationSystem::DescribeSavedFields(SavedFieldList& fields) {
    fields.Add("Orca.Vibration.IsVibrationEnabled", isVibrationEnabled);
}

bool VibrationSystem::IsHapticsSupported() const { return Platform::HapticsEngine::Current().IsSupported(); }

void VibrationSystem::TriggerSelection() { TriggerHapticIfEnabled(HapticPreset::Selection); }
void VibrationSystem::TriggerSuccess() { TriggerHapticIfEnabled(HapticPreset::Success); }
void VibrationSystem::TriggerWarning() { TriggerHapticIfEnabled(HapticPreset::Warning); }
void VibrationSystem::TriggerFailure() { TriggerHapticIfEnabled(HapticPreset::Failure); }
void VibrationSystem::TriggerLight() { TriggerHapticIfEnabled(HapticPreset::LightImpact); }
void VibrationSystem::TriggerMedium() { TriggerHapticIfEnabled(HapticPreset::MediumImpact); }
void VibrationSystem::TriggerRigid() { TriggerHapticIfEnabled(HapticPreset::RigidImpact); }
void VibrationSystem::TriggerSoft() { TriggerHapticIfEnabled(HapticPreset::SoftImpact); }
void VibrationSystem::TriggerHeavy() { TriggerHapticIfEnabled(HapticPreset::HeavyImpact); }

void VibrationSystem::TriggerHaptic(HapticPreset preset) {
    const double now = Platform::Time::GameTime();
    double& lastHapticTime = Platform::Engine::Current().State<LastHaptic>().time;
    // With the last pattern at 10.00, a call at 10.03 is dropped and one at 10.06 plays. Dropped
    // calls leave the stored time alone, so a steady stream of them cannot postpone the next
    // pattern.
    if (!isVibrationEnabled || now - lastHapticTime <= HAPTIC_INTERVAL) return;
    TriggerHapticIfEnabled(preset);
    lastHapticTime = now;
}

bool VibrationSystem::ChangeVibrationStatus() {
    isVibrationEnabled = !isVibrationEnabled;
    EventManager::Send(VibrationChangeEvent::Create(isVibrationEnabled));
    // Must follow the flip, since the gate reads the new value. It skips the interval, so a recent
    // pattern cannot swallow this confirmation.
    TriggerMedium();
    return isVibrationEnabled;
}

void VibrationSystem::TriggerHapticIfEnabled(HapticPreset preset) {
    if (isSupported && isVibrationEnabled) Platform::HapticsEngine::Current().Play(preset);
}

}  // namespace OrcaWorks::Systems
