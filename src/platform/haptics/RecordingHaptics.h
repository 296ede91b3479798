// The haptics device of headless runs and tests: feels nothing, records the presets played. It reports no
// support unless a test says otherwise, as a machine without a controller does.
#pragma once

#include <vector>

#include "platform/haptics/IHapticsBackend.h"

namespace OrcaWorks::Platform {

class RecordingHaptics : public IHapticsBackend {
public:
    bool IsSupported() const override { return supported; }
    void SetSupported(bool value) { supported = value; }
    // Records the preset even when unsupported: callers are expected to ask first.
    void Play(HapticPreset preset) override { played.push_back(preset); }

    const std::vector<HapticPreset>& Played() const { return played; }
    void ClearRecord() { played.clear(); }

private:
    bool supported = false;
    std::vector<HapticPreset> played;
};

}  // namespace OrcaWorks::Platform
