// The source settings of a positional sound (SoundComponent).
#pragma once

#include "audio/ThreeDSoundSettings.h"

namespace OrcaWorks::Systems {

// Plain values with a read-only accessor for each. Left untouched, they describe a fully
// positional sound at full volume, unchanged pitch and centred pan.
struct AudioableData {
    int priority = 128;
    float volume = 1.0f;
    float pitch = 1.0f;
    float stereoPan = 0.0f;
    float spatialBlend = 1.0f;  // 0 flat, 1 fully positional
    float reverbZoneMix = 1.0f;
    // The Systems:: qualifier is needed because the accessor of the same name hides the type
    // inside this struct.
    Systems::ThreeDSoundSettings threeDSoundSettings;

    int Priority() const { return priority; }
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    float StereoPan() const { return stereoPan; }
    float SpatialBlend() const { return spatialBlend; }
    float ReverbZoneMix() const { return reverbZoneMix; }
    const Systems::ThreeDSoundSettings& ThreeDSoundSettings() const { return threeDSoundSettings; }
};

}  // namespace OrcaWorks::Systems
