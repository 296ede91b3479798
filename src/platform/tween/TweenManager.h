// Owns and advances every tween in the Tweens phase of the frame loop.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/EngineModule.h"
#include "platform/tween/TweenKey.h"
#include "platform/tween/TweenState.h"

namespace OrcaWorks::Platform {

// Timing contract, for determinism:
// - A tween advances only in the Tweens phase, by the frame's deltaTime (game time) or unscaledDeltaTime
//   (SetUnscaledTime). It does not advance in the frame it was created in, so its elapsed time is always the
//   clock time that has passed since its creation (paused frames excepted).
// - A tween with delay `a` and duration `d` created at game time t completes in the first Tweens phase whose
//   elapsed time reaches a + d (within TweenState::TIME_EPSILON, the frame waits' tolerance): the final value is
//   applied exactly, then OnComplete runs. With the fixed step of 1/60 s a 1 s tween ends 60 frames later.
// - Tasks awaiting tweens resume at the end of the Tweens phase in which their tween ended; a tween ended
//   outside that phase (killed from an update, say) releases its awaiters in the next Tweens phase.
// - Tweens created during the Tweens phase first advance in the next frame.
class TweenManager : public EngineModule {
public:
    // The current engine's manager.
    static TweenManager& Current();

    // Makes a tween state and takes ownership of it.
    template <typename State, typename... Args>
    std::shared_ptr<State> Create(Args&&... args) {
        auto state = std::make_shared<State>(std::forward<Args>(args)...);
        tweens.push_back(state);
        return state;
    }

    // Kills every top-level tween whose id or target is `key`, or completes it when `complete`; returns how many.
    int Kill(const TweenKey& key, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const TweenKey& key) const;
    // Top-level tweens still running (sequences count once, their parts not at all).
    std::size_t ActiveCount() const;
    // Room reserved up front, so that busy scenes do not grow the lists mid-frame.
    void SetCapacity(std::size_t tweenCount, std::size_t sequenceCount);
    std::size_t TweenCapacity() const { return tweenCapacity; }
    std::size_t SequenceCapacity() const { return sequenceCapacity; }

    // Used by awaiters: `state` has tasks waiting on it.
    void Watch(std::shared_ptr<TweenState> state);

    void OnFramePhase(FramePhase phase) override;
    // Every tween is killed and every waiting task resumed with TaskCanceledException, so their frames unwind.
    void OnShutdown() override;

private:
    void Advance();
    void ResumeAwaiters();
    // Top-level tweens that are active; a snapshot, as callbacks may add or end tweens.
    std::vector<std::shared_ptr<TweenState>> ActiveTweens() const;

    std::vector<std::shared_ptr<TweenState>> tweens;   // creation order
    std::vector<std::shared_ptr<TweenState>> watched;  // tweens with waiting tasks
    std::size_t tweenCapacity = 0;
    std::size_t sequenceCapacity = 0;
};

}  // namespace OrcaWorks::Platform
