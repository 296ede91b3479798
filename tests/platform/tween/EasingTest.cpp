/*
 * Checks the named eases in two ways: against a table of halfway values, and against each other
 * through the symmetry that ties the In, Out and InOut forms of a family together. The second
 * check walks the same table by position, so the order of its rows matters as much as their
 * contents. A last test builds an easing from an animation curve and shows that it follows the
 * curve's own values.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/AnimationCurve.h"

namespace OrcaWorks::Platform {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    // May lie outside 0 to 1: the back and elastic eases overshoot, so InBack is below zero here
    // and OutBack above one.
    float middle;  // the value at t = 0.5
};

// Every standard ease with its value halfway, in In, Out, InOut order per family.
const EaseCase EASES[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InSine", Ease::InSine, 1.0f - std::cos(0.25f * 3.14159265f)},
    {"OutSine", Ease::OutSine, std::sin(0.25f * 3.14159265f)},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InQuart", Ease::InQuart, 0.0625f},
    {"OutQuart", Ease::OutQuart, 0.9375f},
    {"InOutQuart", Ease::InOutQuart, 0.5f},
    {"InQuint", Ease::InQuint, 0.03125f},
    {"OutQuint", Ease::OutQuint, 0.96875f},
    {"InOutQuint", Ease::InOutQuint, 0.5f},
    {"InExpo", Ease::InExpo, 0.03125f},
    {"OutExpo", Ease::OutExpo, 0.96875f},
    {"InOutExpo", Ease::InOutExpo, 0.5f},
    {"InCirc", Ease::InCirc, 1.0f - std::sqrt(0.75f)},
    {"OutCirc", Ease::OutCirc, std::sqrt(0.75f)},
    {"InOutCirc", Ease::InOutCirc, 0.5f},
    {"InBack", Ease::InBack, -0.0876975f},
    {"OutBack", Ease::OutBack, 1.0876975f},
    {"InOutBack", Ease::InOutBack, 0.5f},
    {"InElastic", Ease::InElastic, -0.015625f},
    {"OutElastic", Ease::OutElastic, 1.015625f},
    {"InOutElastic", Ease::InOutElastic, 0.5f},
    {"InBounce", Ease::InBounce, 0.234375f},
    {"OutBounce", Ease::OutBounce, 0.765625f},
    {"InOutBounce", Ease::InOutBounce, 0.5f},
};

// Times before 0 and after 1 are clamped, so -0.5 gives the start value and 1.5 the end value. The
// ends are compared exactly, while the midpoint gets a tolerance for rounding.
TEST(EasingTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    for (const EaseCase& c : EASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(0.0f, Easing::Evaluate(c.ease, 0.0f));
        EXPECT_EQ(1.0f, Easing::Evaluate(c.ease, 1.0f));
        EXPECT_EQ(0.0f, Easing::Evaluate(c.ease, -0.5f));
        EXPECT_EQ(1.0f, Easing::Evaluate(c.ease, 1.5f));
        EXPECT_NEAR(c.middle, Easing::Evaluate(c.ease, 0.5f), 1e-5f);
    }
}

TEST(EasingTest, OutMirrorsInAndInOutJoinsHalvesOfBoth) {
    // The table lists each family as In, Out, InOut.
    for (std::size_t family = 1; family + 2 < std::size(EASES); family += 3) {
        // Row 0 is Linear, which has no family, so the walk starts at row 1. A row added anywhere
        // but in a complete group of three would shift the later families and pair the wrong
        // eases.
        const EaseCase& in = EASES[family];
        const EaseCase& out = EASES[family + 1];
        const EaseCase& inOut = EASES[family + 2];
        SCOPED_TRACE(in.name);
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            SCOPED_TRACE(t);
            // Out is In turned half round: for the quadratic family at t = 0.25, 1 - 0.75² =
            // 0.4375.
            EXPECT_NEAR(1.0f - Easing::Evaluate(in.ease, 1.0f - t), Easing::Evaluate(out.ease, t), 1e-5f);
            // The back and elastic families use their own overshoot and period for the joined form.
            if (in.ease == Ease::InBack || in.ease == Ease::InElastic) continue;
            // Each half is squeezed to half the time and half the height. For the quadratic
            // family, t = 0.75 gives 0.5 + OutQuad(0.5) / 2 = 0.5 + 0.375 = 0.875.
            const float expected = t < 0.5f ? Easing::Evaluate(in.ease, 2.0f * t) / 2.0f
                                            : 0.5f + Easing::Evaluate(out.ease, 2.0f * t - 1.0f) / 2.0f;
            EXPECT_NEAR(expected, Easing::Evaluate(inOut.ease, t), 1e-5f);
        }
    }
}

TEST(EasingTest, AnEasingMadeFromACurveFollowsTheCurve) {
    // Rises to 1 at the middle and falls back to 0, with flat tangents at the three keys.
    const Easing curve(AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    EXPECT_EQ(0.0f, curve.Evaluate(0.0f));
    EXPECT_EQ(1.0f, curve.Evaluate(0.5f));
    EXPECT_EQ(0.0f, curve.Evaluate(1.0f));  // a curve may end away from 1
    // Halfway through the first segment, where flat tangents give the mean of 0 and 1.
    EXPECT_NEAR(0.5f, curve.Evaluate(0.25f), 1e-6f);
    EXPECT_EQ(0.75f, Easing(Ease::OutQuad).Evaluate(0.5f));
}

}  // namespace
}  // namespace OrcaWorks::Platform
