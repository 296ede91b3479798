// Making shakes and punches: a transform's local position, rotation or scale swings around its rest value and
// returns to it exactly.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace OrcaWorks::Platform {
class Transform;
}

// `vibrato` is swings per second (at least one swing in all). Offsets are drawn from the shared seeded random
// source when the tween is made, so replays shake alike. These tweens start with a linear ease (the swings
// shape the motion); their target is the transform, as for other transform tweens.
namespace OrcaWorks::Platform::Tweens {

// Random swings up to `strength` per axis (degrees for rotation), in directions among the axes that have strength.
// Each swing heads back roughly the way the last one came, straying by up to `randomness` degrees; with `fadeOut`
// the swings shrink to nothing.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);

// A hit: out by `punch` (degrees for rotation), then shrinking swings back and forth. `elasticity` (0..1) is
// how far each swing overshoots the rest value, relative to the swing before it.
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

}  // namespace OrcaWorks::Platform::Tweens
