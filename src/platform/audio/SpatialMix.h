// The gain and stereo position a source is heard at, from its settings and where it is from the listener.
#pragma once

#include "platform/audio/AudioRolloffMode.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"

namespace OrcaWorks::Platform {

struct SpatialSettings {
    float stereoPan = 0.0f;     // -1 left .. 1 right, for the flat part of the sound
    float spatialBlend = 0.0f;  // 0 flat, 1 fully positional
    float spread = 0.0f;        // degrees; 180 and more is heard from everywhere (no pan)
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    const AnimationCurve* customRolloff = nullptr;  // volume over distance / maxDistance; used when Custom
};

struct ListenerPose {
    Vector3 position;
    Vector3 right = Vector3::Right();
};

struct SpatialMixResult {
    float gain = 1.0f;  // 0..1
    float pan = 0.0f;   // -1..1
};

class SpatialMix {
public:
    // Logarithmic: full volume up to minDistance, then minDistance / distance, held from maxDistance on.
    // Linear: from full at minDistance to silent at maxDistance. Custom: the curve at distance / maxDistance.
    static float DistanceGain(const SpatialSettings& settings, float distance);
    // Blends the flat mix (full gain, stereoPan) with the positional one by spatialBlend. Without a listener
    // the source is heard flat.
    static SpatialMixResult Compute(const SpatialSettings& settings, Vector3 sourcePosition,
                                    const ListenerPose* listener);
};

}  // namespace OrcaWorks::Platform
