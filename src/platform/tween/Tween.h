// Handle to a tween owned by the TweenManager. Handles are cheap to copy and stay safe after the tween has
// ended: setters then do nothing and queries report an ended tween.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenKey.h"

namespace OrcaWorks::Platform {

class Object;
class Transform;
class TweenState;

// A tween starts after its delay, plays its cycles and completes; completed and killed tweens are dropped by the
// manager. Timing (game or unscaled time, the frame of completion) is set out in TweenManager.h.
// A tween inside a sequence is played by its sequence: Kill, Complete, Pause and Play on it are refused with a
// warning, and it ends when its sequence ends.
class Tween {
public:
    // The ease of a new tween when none is set; sequences, shakes, punches and delayed calls start linear.
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;

    // An empty handle: never active.
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> tweenState) : state(std::move(tweenState)) {}

    // A standard ease or a key-framed curve over 0..1.
    Tween& SetEase(Easing easing);
    Tween& SetDelay(float seconds);
    // `count` cycles, or forever when negative.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // A key that TweenManager::Kill and IsTweening find the tween by, besides its target.
    Tween& SetId(TweenKey id);
    // Replaces the tween's target key (a transform tween's target is its transform).
    Tween& SetTarget(TweenKey tag);
    // As SetTarget(tag), and the tween also stops, untouched, once `owner` is destroyed.
    Tween& SetTarget(Object* owner);
    // As SetTarget(tag), and the tween also stops once the transform's object is destroyed.
    Tween& SetTarget(Transform* transform);
    // Advance by unscaled time, ignoring the time scale.
    Tween& SetUnscaledTime(bool unscaled = true);
    // The end value is an offset from the start value (path waypoints: offsets from the start position).
    Tween& SetRelative(bool relative = true);
    // After every frame's new values are applied.
    Tween& OnUpdate(std::function<void()> callback);
    // Once, after the final values are applied.
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween where it is, or first completes it when `complete`.
    void Kill(bool complete = false);
    // Jumps to the end, applies the final values and runs OnComplete (of the current cycle if looping forever).
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const;
    // Active and not paused (a part of a sequence: its sequence is).
    bool IsPlaying() const;
    bool IsComplete() const;
    float Delay() const;
    // One cycle, without the delay.
    float Duration() const;
    // Time played after the delay, over all cycles so far.
    float Elapsed() const;

    // Completes when the tween completes (Complete and Kill with completion included). When the tween is killed
    // without completing, or its target is destroyed, the task raises TaskCanceledException: only a tween that
    // reached its end counts as done. Cancelling `token` kills the tween at once (a part of a sequence is left
    // playing) and raises TaskCanceledException. The task resumes in the Tweens phase; an empty handle
    // completes at once.
    Task<void> AwaitCompletion(CancellationToken token = {}) const;

    const std::shared_ptr<TweenState>& GetState() const { return state; }

protected:
    // Active and not inside a sequence; warns about the refused `action` otherwise.
    bool IsControllable(const char* action) const;

    std::shared_ptr<TweenState> state;
};

}  // namespace OrcaWorks::Platform
