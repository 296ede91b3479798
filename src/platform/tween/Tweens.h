// Making tweens of values through getters and setters, delayed calls and sequences.
#pragma once

#include <functional>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"

namespace OrcaWorks::Platform::Tweens {

// A tween of any value from its value at the start (read through `getter` after the delay) to `end`.
// This is also the way to fade: pass a canvas group's or an image's alpha as the getter and setter.
// Nothing guards the captured objects: give the tween a SetTarget(owner) when they can be destroyed first.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

// Calls `callback` once `seconds` have passed (of game time; SetUnscaledTime for real time).
Tween DelayedCall(float seconds, std::function<void()> callback);

// An empty sequence to lay out with Append, Join, Insert, intervals and callbacks.
TweenSequence CreateSequence();

}  // namespace OrcaWorks::Platform::Tweens
