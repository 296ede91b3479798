// Plays haptic presets on the device when the player has vibration on and the device can play them, and keeps
// the player's vibration switch (off for a new player).
#pragma once

#include "framework/BaseSystem.h"
#include "platform/haptics/HapticPreset.h"

namespace OrcaWorks::Systems {

class VibrationSystem : public BaseSystem<VibrationSystem> {
public:
    // Shortest time between two patterns played through TriggerHaptic, in seconds of game time.
    static constexpr double HAPTIC_INTERVAL = 0.05;

    bool IsVibrationEnabled() const { return isVibrationEnabled; }
    // Whether the device can play patterns now; follows controllers plugged in and out.
    bool IsSupported() const { return isSupported; }

    // Base set-up, then the device's support, kept up to date while the system lives.
    void Initialize() override;
    void DeInitialize() override;
    // Base defaults, then vibration off.
    void SetDefaults() override;
    bool IsHapticsSupported() const;

    void TriggerSelection();
    void TriggerSuccess();
    void TriggerWarning();
    void TriggerFailure();
    void TriggerLight();
    void TriggerMedium();
    void TriggerRigid();
    void TriggerSoft();
    void TriggerHeavy();
    // Rate-limited: plays only when vibration is on and more than HAPTIC_INTERVAL has passed since the last
    // pattern played through here (by any instance).
    void TriggerHaptic(Platform::HapticPreset preset);
    // Flips the switch, sends VibrationChangeEvent, and plays a medium impact (felt only when now on).
    // Returns the new value.
    bool ChangeVibrationStatus();

protected:
    void DescribeSavedFields(SavedFieldList& fields) override;

private:
    void TriggerHapticIfEnabled(Platform::HapticPreset preset);

    bool isVibrationEnabled = true;
    bool isSupported = false;
    int supportListenerId = 0;
};

}  // namespace OrcaWorks::Systems
