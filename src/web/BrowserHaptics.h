// Vibration through the browser's vibrate call. Most desktop browsers and some phones have none: then the
// device says so and plays nothing.
#pragma once

#include "platform/haptics/IHapticsBackend.h"

namespace OrcaWorks::Web {

class BrowserHaptics : public Platform::IHapticsBackend {
public:
    bool IsSupported() const override;
    // The preset's pulses (RumblePattern) as a vibrate pattern: on for a pulse, off for its pause.
    void Play(Platform::HapticPreset preset) override;
};

}  // namespace OrcaWorks::Web
