/*
 * Creates tween states through the current TweenManager and wraps them in handles. The To
 * overloads differ only in value type and share one template; delayed calls and sequences get
 * their own kinds of state.
 */
#include "platform/tween/Tweens.h"

#include <utility>

#include "platform/tween/DelayState.h"
#include "platform/tween/SequenceState.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweenState.h"

namespace OrcaWorks::Platform::Tweens {

namespace {
// T must come out the same from all three typed arguments. A lambda would not let it be deduced,
// so the public overloads spell out the std::function types and convert first.
template <typename T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return Tween(TweenManager::Current().Create<ValueTweenState<T>>(std::move(getter), std::move(setter), end, duration,
                                                                    Tween::DEFAULT_EASE));
}
}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return MakeValueTween(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return MakeValueTween(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return MakeValueTween(std::move(getter), std::move(setter), end, duration);
}

Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return MakeValueTween(std::move(getter), std::move(setter), end, duration);
}

Tween DelayedCall(float seconds, std::function<void()> callback) {
    auto state = TweenManager::Current().Create<DelayState>(seconds);
    // The callback is the tween's OnComplete: killing the tween first means it does not run, and
    // completing it early runs it at once.
    state->SetOnComplete(std::move(callback));
    return Tween(std::move(state));
}

TweenSequence CreateSequence() { return TweenSequence(TweenManager::Current().Create<SequenceState>()); }

}  // namespace OrcaWorks::Platform::Tweens
