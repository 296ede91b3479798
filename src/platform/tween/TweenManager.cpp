/*
 * Steps the tweens in its list once per Tweens phase, then resumes the tasks whose waits are over.
 * Ending a tween only changes its status; Advance later drops it from the list, while the watch
 * list keeps its state alive until its awaiters have been resumed. User callbacks and resumed
 * tasks can call back in here at almost any point, so the loops work on copies or by index.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

namespace {
// Shutdown passes: a task that starts and awaits a new tween when cancelled is cancelled again, a bounded number
// of times, as with the frame waits.
constexpr int SHUTDOWN_PASSES = 64;
}  // namespace

TweenManager& TweenManager::Current() { return Engine::Current().GetModule<TweenManager>(); }

std::vector<std::shared_ptr<TweenState>> TweenManager::ActiveTweens() const {
    std::vector<std::shared_ptr<TweenState>> active;
    for (const auto& tween : tweens)
        if (tween->IsActive() && !tween->IsNested()) active.push_back(tween);
    return active;
}

int TweenManager::Kill(const TweenKey& key, bool complete) {
    int count = 0;
    // The snapshot's shared pointers keep each tween alive, but a callback run by an earlier
    // Complete may have ended a later one, hence the second IsActive test.
    for (const auto& tween : ActiveTweens()) {
        if (!tween->Matches(key) || !tween->IsActive()) continue;
        complete ? tween->Complete() : tween->Kill();
        ++count;
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    for (const auto& tween : ActiveTweens()) {
        if (!tween->IsActive()) continue;
        complete ? tween->Complete() : tween->Kill();
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const TweenKey& key) const {
    return std::any_of(tweens.begin(), tweens.end(), [&key](const auto& tween) {
        return tween->IsActive() && !tween->IsNested() && tween->Matches(key);
    });
}

std::size_t TweenManager::ActiveCount() const { return ActiveTweens().size(); }

void TweenManager::SetCapacity(std::size_t tweenCount, std::size_t sequenceCount) {
    tweenCapacity = tweenCount;
    sequenceCapacity = sequenceCount;
    tweens.reserve(tweenCount + sequenceCount);
}

void TweenManager::Watch(std::shared_ptr<TweenState> state) {
    // Several tasks may await one tween; a single entry serves them all, since the state holds its
    // own awaiters.
    if (std::find(watched.begin(), watched.end(), state) == watched.end()) watched.push_back(std::move(state));
}

void TweenManager::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    Advance();
    ResumeAwaiters();
}

void TweenManager::Advance() {
    const Clock& clock = Engine::Current().GetClock();
    // Tweens added by callbacks during this pass wait for the next frame.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenState> tween = tweens[i];  // a copy: callbacks may grow the list
        if (!tween->IsActive() || tween->IsNested()) continue;
        if (!tween->IsTargetAlive()) {
            tween->Kill();
            continue;
        }
        double dt = 0.0;
        // In its creation frame a tween is stepped by 0: without a delay it starts and shows its
        // first value, and one of zero length completes at once.
        if (tween->CreatedFrame() < clock.frameCount)
            dt = tween->IsUnscaledTime() ? clock.unscaledDeltaTime : clock.deltaTime;
        tween->Step(dt);
    }
    // Erasing waits until the loop is done so that indices stay valid; adopted parts go too, as
    // their sequence plays them.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive() || tween->IsNested(); });
}

void TweenManager::ResumeAwaiters() {
    // A resumed task may end further tweens; their awaiters are released in the same phase.
    bool resumed = true;
    while (resumed) {
        resumed = false;
        const std::vector<std::shared_ptr<TweenState>> current = watched;
        // The call stands left of || so that it runs for each state even after one has resumed a
        // task.
        for (const auto& state : current) resumed = state->ResumeReadyAwaiters() > 0 || resumed;
        std::erase_if(watched, [](const auto& state) { return !state->HasAwaiters(); });
    }
}

void TweenManager::OnShutdown() {
    for (int pass = 0; pass < SHUTDOWN_PASSES && (!tweens.empty() || !watched.empty()); ++pass) {
        // Emptying the member first lets tweens created while these end collect in a fresh list
        // for the next pass.
        const std::vector<std::shared_ptr<TweenState>> ending = std::exchange(tweens, {});
        for (const auto& tween : ending) tween->Kill();
        const std::vector<std::shared_ptr<TweenState>> waiting = std::exchange(watched, {});
        for (const auto& state : waiting) {
            state->Kill();
            state->ResumeReadyAwaiters();
        }
    }
    tweens.clear();
    watched.clear();
}

}  // namespace OrcaWorks::Platform
