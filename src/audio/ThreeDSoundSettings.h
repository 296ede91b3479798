// How a positional sound behaves with distance; copied onto a source by SoundComponent.
#pragma once

#include "platform/audio/AudioRolloffMode.h"
#include "platform/tween/AnimationCurve.h"

namespace OrcaWorks::Systems {

struct ThreeDSoundSettings {
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    Platform::AudioRolloffMode volumeRolloff = Platform::AudioRolloffMode::Custom;
    float distanceMin = 1.0f;
    float distanceMax = 500.0f;
    // Volume over normalised distance: full at the listener, silent at distanceMax.
    Platform::AnimationCurve distanceCurve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};

    float DopplerLevel() const { return dopplerLevel; }
    float Spread() const { return spread; }
    Platform::AudioRolloffMode VolumeRolloff() const { return volumeRolloff; }
    float DistanceMin() const { return distanceMin; }
    float DistanceMax() const { return distanceMax; }
    const Platform::AnimationCurve& DistanceCurve() const { return distanceCurve; }
};

}  // namespace OrcaWorks::Systems
