// The shape of a tween's progress: one of the standard eases or a key-framed curve.
#pragma once

#include <memory>
#include <utility>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace OrcaWorks::Platform {

class Easing {
public:
    Easing(Ease value = Ease::Linear)
        : ease(value) {}  // NOLINT: implicit, so an Ease can be passed where an Easing goes
    // The curve is read over time 0..1; its values are used as they are (a curve may end away from 1).
    Easing(AnimationCurve value) : curve(std::make_shared<const AnimationCurve>(std::move(value))) {}  // NOLINT

    // Eased progress for linear progress `t`. Standard eases give exactly 0 at t <= 0 and exactly 1 at t >= 1.
    float Evaluate(float t) const;
    // A plain linear ease: progress passes through unchanged (and unrounded).
    bool IsLinear() const { return !curve && ease == Ease::Linear; }
    // The standard function itself.
    static float Evaluate(Ease ease, float t);

private:
    Ease ease = Ease::Linear;
    std::shared_ptr<const AnimationCurve> curve;  // shared: curves are read-only once set
};

}  // namespace OrcaWorks::Platform
