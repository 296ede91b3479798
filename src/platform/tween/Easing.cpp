/*
 * Maps linear progress to eased progress, either through a key-framed curve or through the closed
 * formula of a standard ease. The member Evaluate picks between the two; the static one pins both
 * ends and then switches on the ease. Power and bounce eases share helpers that derive the Out or
 * InOut form by mirroring and halving one base shape.
 */
#include "platform/tween/Easing.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace OrcaWorks::Platform {

namespace {
constexpr float BACK_OVERSHOOT = 1.70158f;
// InOutBack halves the height of each half, so it needs a larger factor to dip as far: with both
// constants the value leaves 0..1 by about 0.1.
constexpr float BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
// An angular rate: the sine repeats whenever 10t grows by 3, which is every 0.3 of t. The in-out
// rate repeats when 20t grows by 4.5, every 0.225 of t.
constexpr float ELASTIC_PERIOD = 2.0f * Mathf::PI / 3.0f;
constexpr float ELASTIC_IN_OUT_PERIOD = 2.0f * Mathf::PI / 4.5f;

// Four parabolas that meet at height 1. As n equals d * d, the first reaches 1 at t = 1/d; the
// later ones bottom out at 0.75, 0.9375 and 0.984375, and the last ends at 1 when t = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

enum class Side { In, Out, InOut };

// In(t) = t^power, Out mirrors it, InOut joins a scaled In and Out at the middle.
float Power(float t, int power, Side side) {
    const auto in = [power](float x) { return std::pow(x, static_cast<float>(power)); };
    switch (side) {
        case Side::In: return in(t);
        case Side::Out: return 1.0f - in(1.0f - t);
        case Side::InOut: break;
    }
    // Both branches give 0.5 at the middle, so the halves join without a jump. With power 2, t =
    // 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25/2 = 0.875.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}
}  // namespace

float Easing::Evaluate(float t) const {
    // A curve bypasses the pinned ends below, so its own first and last key values decide where
    // progress starts and stops.
    if (curve) return curve->Evaluate(t);
    return Evaluate(ease, t);
}

float Easing::Evaluate(Ease ease, float t) {
    // Exact ends whatever the rounding inside the formulas: a tween's last frame applies its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    using std::cos, std::sin, std::sqrt, std::pow;
    constexpr float HALF_PI = Mathf::PI / 2.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - cos(t * HALF_PI);
        case Ease::OutSine: return sin(t * HALF_PI);
        case Ease::InOutSine: return -(cos(Mathf::PI * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return Power(t, 2, Side::In);
        case Ease::OutQuad: return Power(t, 2, Side::Out);
        case Ease::InOutQuad: return Power(t, 2, Side::InOut);
        case Ease::InCubic: return Power(t, 3, Side::In);
        case Ease::OutCubic: return Power(t, 3, Side::Out);
        case Ease::InOutCubic: return Power(t, 3, Side::InOut);
        case Ease::InQuart: return Power(t, 4, Side::In);
        case Ease::OutQuart: return Power(t, 4, Side::Out);
        case Ease::InOutQuart: return Power(t, 4, Side::InOut);
        case Ease::InQuint: return Power(t, 5, Side::In);
        case Ease::OutQuint: return Power(t, 5, Side::Out);
        case Ease::InOutQuint: return Power(t, 5, Side::InOut);
        // Just above t = 0 this gives about 0.001 rather than 0; the early return supplies the
        // exact 0.
        case Ease::InExpo: return pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc: return 1.0f - sqrt(1.0f - t * t);
        case Ease::OutCirc: return sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
        // Goes below 0 before it rises: about -0.088 at t = 0.5.
        case Ease::InBack: return (BACK_OVERSHOOT + 1.0f) * t * t * t - BACK_OVERSHOOT * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (BACK_OVERSHOOT + 1.0f) * u * u * u + BACK_OVERSHOOT * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = BACK_IN_OUT_OVERSHOOT;
            // u runs 0..2; the second half works on u - 2, which runs -1..0.
            const float u = 2.0f * t;
            return t < 0.5f ? (u * u * ((c + 1.0f) * u - c)) / 2.0f
                            : ((u - 2.0f) * (u - 2.0f) * ((c + 1.0f) * (u - 2.0f) + c) + 2.0f) / 2.0f;
        }
        case Ease::InElastic: return -pow(2.0f, 10.0f * t - 10.0f) * sin((10.0f * t - 10.75f) * ELASTIC_PERIOD);
        // Passes 1 on the way: at t = 0.15 the sine is 1 and the result is about 1.35. The shift
        // of 0.75 makes the sine -1 at t = 0, so the formula starts at 0.
        case Ease::OutElastic: return pow(2.0f, -10.0f * t) * sin((10.0f * t - 0.75f) * ELASTIC_PERIOD) + 1.0f;
        case Ease::InOutElastic: {
            // At t = 0.5 the sine is -1, so both branches give 0.5.
            const float s = sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT_PERIOD);
            return t < 0.5f ? -(pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                            : (pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is not one of the enumerators, which is then treated as linear.
    return t;
}

}  // namespace OrcaWorks::Platform
