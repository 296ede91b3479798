/*
 * Checks curve evaluation against hand-computed points, covering empty curves, times outside the
 * keys, finite tangents and infinite ones, and then checks how keys are stored. Evaluation relies
 * on keys being in time order, so the second test adds them out of order and at a time already
 * taken.
 */
#include "platform/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace OrcaWorks::Platform {
namespace {

TEST(AnimationCurveTest, HermiteInterpolationHonoursValuesAndTangents) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // An infinite out tangent marks a step: at 0.9 the value is still 3, although the next key at
    // 1 holds 5.
    const float step = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"no keys", AnimationCurve(), 0.3f, 0.0f},
        {"a key's own value", AnimationCurve::EaseInOut(0, 2, 1, 4), 1.0f, 4.0f},
        {"held before the first key", AnimationCurve::EaseInOut(1, 2, 3, 4), 0.0f, 2.0f},
        {"held after the last key", AnimationCurve::EaseInOut(1, 2, 3, 4), 9.0f, 4.0f},
        {"linear keys make a line", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"flat keys make an S through the middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"flat keys start slow", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        // h10 * span * outTangent at s = 0.5: 0.125 * 2 * 2.
        {"an out tangent lifts the start", AnimationCurve{{0, 0, 0, 2}, {2, 0, 0, 0}}, 1.0f, 0.5f},
        {"an infinite tangent holds the value", AnimationCurve{{0, 3, 0, step}, {1, 5, 0, 0}}, 0.9f, 3.0f},
        {"three keys rise and fall", AnimationCurve{{0, 0}, {1, 1}, {2, 0}}, 1.5f, 0.5f},
    };
    // With flat tangents the value is 3s² - 2s³, so s = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.expected, c.curve.Evaluate(c.time), 1e-6f);
    }
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrderAndReplacedAtTheSameTime) {
    AnimationCurve curve{{1, 10}, {0, 0}};
    curve.AddKey({0.5f, 7});
    // Time 1 already has a key, so its value goes from 10 to 20 and the count stays at three.
    curve.AddKey({1, 20});
    ASSERT_EQ(3u, curve.KeyCount());
    EXPECT_EQ(0.0f, curve.GetKeys()[0].time);
    EXPECT_EQ(0.5f, curve.GetKeys()[1].time);
    EXPECT_EQ(20.0f, curve.Evaluate(1.0f));
    EXPECT_EQ(7.0f, curve.Evaluate(0.5f));
}

}  // namespace
}  // namespace OrcaWorks::Platform
