// The nine haptic patterns the game asks for; the numbers are the values handed to the device layer.
#pragma once

namespace OrcaWorks::Platform {

enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

inline constexpr int HAPTIC_PRESET_COUNT = 9;

}  // namespace OrcaWorks::Platform
