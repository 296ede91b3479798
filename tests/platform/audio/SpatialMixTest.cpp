/*
 * Checks the arithmetic that turns distance and direction into gain and pan, without an engine or
 * a device. One test goes through the rolloff modes by distance; the other computes whole mixes
 * for a listener at the origin, changing blend, spread and listener on the same settings step by
 * step.
 */
#include "platform/audio/SpatialMix.h"

#include <gtest/gtest.h>

namespace OrcaWorks::Platform {
namespace {

TEST(SpatialMixTest, DistanceGainFollowsEachRolloffMode) {
    // Falls from 1 to 0 over the range 0 to 1, because the custom curve is read at the share of
    // the maximum distance, not at the distance itself.
    const AnimationCurve falling{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    struct Case {
        AudioRolloffMode mode;
        float distance;
        float gain;
    };
    // Linear gain falls between the minimum and maximum distance: at 5.5 it is (10 - 5.5) / (10 -
    // 1) = 0.5.
    const Case cases[] = {
        {AudioRolloffMode::Logarithmic, 0.5f, 1.0f},   // inside the minimum distance
        {AudioRolloffMode::Logarithmic, 4.0f, 0.25f},  // min / distance
        {AudioRolloffMode::Logarithmic, 50.0f, 0.1f},  // held at the maximum distance
        {AudioRolloffMode::Linear, 1.0f, 1.0f},       {AudioRolloffMode::Linear, 5.5f, 0.5f},
        {AudioRolloffMode::Linear, 20.0f, 0.0f},      {AudioRolloffMode::Custom, 0.0f, 1.0f},
        {AudioRolloffMode::Custom, 5.0f, 0.5f},  // the curve at distance / max = 0.5
        {AudioRolloffMode::Custom, 10.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SpatialSettings settings;
        settings.minDistance = 1.0f;
        settings.maxDistance = 10.0f;
        settings.rolloffMode = c.mode;
        // The settings hold only a pointer, so the curve has to outlive them.
        settings.customRolloff = &falling;
        EXPECT_NEAR(SpatialMix::DistanceGain(settings, c.distance), c.gain, 1e-4f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.distance;
    }
}

TEST(SpatialMixTest, PositionalSourceIsPannedTowardsItsSideAndBlendedWithTheFlatMix) {
    SpatialSettings settings;
    settings.rolloffMode = AudioRolloffMode::Linear;
    settings.minDistance = 0.0f;
    settings.maxDistance = 10.0f;
    settings.spatialBlend = 1.0f;
    const ListenerPose listener{{0.0f, 0.0f, 0.0f}, Vector3::Right()};

    const SpatialMixResult right = SpatialMix::Compute(settings, {5.0f, 0.0f, 0.0f}, &listener);
    EXPECT_NEAR(right.gain, 0.5f, 1e-4f);
    EXPECT_NEAR(right.pan, 1.0f, 1e-4f);
    EXPECT_NEAR(SpatialMix::Compute(settings, {-5.0f, 0.0f, 0.0f}, &listener).pan, -1.0f, 1e-4f);

    // Half of each mix: gain 0.5 x 1 + 0.5 x 0.5 = 0.75, and the flat pan of -1 cancels the
    // positional +1 to 0.
    settings.spatialBlend = 0.5f;
    settings.stereoPan = -1.0f;
    const SpatialMixResult half = SpatialMix::Compute(settings, {5.0f, 0.0f, 0.0f}, &listener);
    EXPECT_NEAR(half.gain, 0.75f, 1e-4f);
    EXPECT_NEAR(half.pan, 0.0f, 1e-4f);

    settings.spatialBlend = 1.0f;
    settings.spread = 180.0f;
    EXPECT_NEAR(SpatialMix::Compute(settings, {5.0f, 0.0f, 0.0f}, &listener).pan, 0.0f, 1e-4f) << "full spread";
    EXPECT_NEAR(SpatialMix::Compute(settings, {5.0f, 0.0f, 0.0f}, nullptr).gain, 1.0f, 1e-4f) << "no listener: flat";
}

}  // namespace
}  // namespace OrcaWorks::Platform
