/*
 * Weighs a flat mix against a positional one to get a source's gain and pan. Compute measures the
 * offset to the listener, takes the gain from DistanceGain and the pan from the listener's right
 * axis, then interpolates both. No state is kept between calls.
 */
#include "platform/audio/SpatialMix.h"

#include <algorithm>

namespace OrcaWorks::Platform {

namespace {
constexpr float FULL_SPREAD_DEGREES = 180.0f;
}

float SpatialMix::DistanceGain(const SpatialSettings& settings, float distance) {
    // The floor keeps the divisions below away from zero, and raising maxDistance to it keeps the
    // clamp bounds in order.
    const float minDistance = std::max(settings.minDistance, 1e-4f);
    const float maxDistance = std::max(settings.maxDistance, minDistance);
    switch (settings.rolloffMode) {
        case AudioRolloffMode::Logarithmic: return minDistance / std::clamp(distance, minDistance, maxDistance);
        case AudioRolloffMode::Linear:
            if (maxDistance <= minDistance) return distance <= minDistance ? 1.0f : 0.0f;
            return 1.0f - std::clamp((distance - minDistance) / (maxDistance - minDistance), 0.0f, 1.0f);
        case AudioRolloffMode::Custom:
            if (settings.customRolloff == nullptr || settings.customRolloff->KeyCount() == 0) return 1.0f;
            return std::clamp(settings.customRolloff->Evaluate(distance / maxDistance), 0.0f, 1.0f);
    }
    return 1.0f;
}

SpatialMixResult SpatialMix::Compute(const SpatialSettings& settings, Vector3 sourcePosition,
                                     const ListenerPose* listener) {
    const float blend = listener != nullptr ? std::clamp(settings.spatialBlend, 0.0f, 1.0f) : 0.0f;
    const float flatPan = std::clamp(settings.stereoPan, -1.0f, 1.0f);
    // A null listener forces blend to 0, so this return also guards the dereference below.
    if (blend <= 0.0f) return {1.0f, flatPan};
    const Vector3 offset = sourcePosition - listener->position;
    const float positionalGain = DistanceGain(settings, offset.Magnitude());
    const float narrowness = 1.0f - std::clamp(settings.spread / FULL_SPREAD_DEGREES, 0.0f, 1.0f);
    const float positionalPan = Vector3::Dot(offset.Normalized(), listener->right.Normalized()) * narrowness;
    // Blend 0.5 at distance 4 with minDistance 1, logarithmic, gives 0.5 + 0.5 * 0.25 = 0.625.
    return {(1.0f - blend) + blend * positionalGain,
            std::clamp((1.0f - blend) * flatPan + blend * positionalPan, -1.0f, 1.0f)};
}

}  // namespace OrcaWorks::Platform
