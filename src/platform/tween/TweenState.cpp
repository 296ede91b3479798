#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenAwaiter.h"

namespace OrcaWorks::Platform {

TweenState::TweenState(double seconds, Easing ease)
    : duration(std::max(0.0, seconds)),
      easing(std::move(ease)),
      createdFrame(Engine::Current().GetClock().frameCount) {}

void TweenState::SetDelay(double seconds) { delay = std::max(0.0, seconds); }

void TweenState::SetLoops(int count, LoopType type) {
    // An endless loop of nothing would never let time pass.
    loops = count == 0 || (count < 0 && duration <= 0.0) ? 1 : count;
    loopType = type;
}

void TweenState::SetDuration(double seconds) { duration = std::max(0.0, seconds); }

void TweenState::SetTarget(TweenKey key, Ref<Object> owner) {
    target = std::move(key);
    if (owner) guards.push_back(std::move(owner));
}

double TweenState::FullLength() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

double TweenState::Elapsed() const { return std::clamp(position, delay, FullLength()) - delay; }

bool TweenState::IsPlaying() const {
    if (const std::shared_ptr<TweenState> owner = parent.lock()) return owner->IsPlaying();
    return IsActive() && !paused;
}

bool TweenState::Matches(const TweenKey& key) const { return !key.IsEmpty() && (key == id || key == target); }

bool TweenState::IsTargetAlive() const {
    return std::all_of(guards.begin(), guards.end(), [](const Ref<Object>& guard) { return guard.IsAlive(); });
}

void TweenState::Step(double dt) {
    if (!IsActive() || paused) return;
    position += dt;
    if (position + TIME_EPSILON >= FullLength()) {
        Complete();
    } else {
        Goto(position);
    }
}

void TweenState::Complete() {
    if (!IsActive()) return;
    if (!IsTargetAlive()) {
        Kill();
        return;
    }
    if (loops >= 0) {
        Goto(FullLength());
    } else {
        // An endless loop ends with the cycle in progress; Goto first starts it if it is still in its delay.
        Goto(std::max(position, delay));
        if (IsActive()) RenderCycle(std::max(renderedCycle, 0), duration);
    }
    if (!IsActive()) return;  // a callback of the last render ended it
    Finish(Status::Completed);
    RunCallback(onComplete);
}

void TweenState::Goto(double to) {
    position = to;
    if (position + TIME_EPSILON < delay) {
        // Only a sequence playing backwards takes a started tween back into its delay: show its start.
        if (started) RenderCycle(0, 0.0);
        return;
    }
    if (!started) {
        started = true;
        Startup();
        if (!IsActive()) return;
    }
    const double played = std::max(0.0, position - delay);
    int cycle = loops > 0 ? loops - 1 : 0;
    double cycleTime = duration;
    if (duration > 0.0) {
        const double whole = std::floor(played / duration);
        if (loops < 0 || whole < loops) {
            cycle = static_cast<int>(whole);
            cycleTime = played - whole * duration;
        }
    }
    // A step across the end of a cycle shows that cycle's end first, so no cycle ends short of its end value.
    if (renderedCycle >= 0 && cycle > renderedCycle) RenderCycle(cycle - 1, duration);
    if (IsActive()) RenderCycle(cycle, cycleTime);
}

void TweenState::RenderCycle(int cycle, double cycleTime) {
    double linear = duration > 0.0 ? cycleTime / duration : 1.0;
    if (loopType == LoopType::Yoyo && cycle % 2 == 1) linear = 1.0 - linear;
    renderedCycle = cycle;
    Render(easing.IsLinear() ? linear : easing.Evaluate(static_cast<float>(linear)), cycle);
    if (IsActive()) RunCallback(onUpdate);
}

bool TweenState::AdoptInto(const std::shared_ptr<TweenState>& owner) {
    if (started || nested || !IsActive() || owner.get() == this) return false;
    nested = true;
    parent = owner;
    // A part of a sequence plays a bounded span of it.
    if (loops < 0) loops = 1;
    return true;
}

void TweenState::Finish(Status result) {
    if (!IsActive()) return;
    status = result;
}

std::size_t TweenState::ResumeReadyAwaiters() {
    std::vector<TweenAwaiter*> ready;
    std::erase_if(awaiters, [&ready](TweenAwaiter* awaiter) {
        if (!awaiter->IsReady()) return false;
        ready.push_back(awaiter);
        return true;
    });
    // Resuming may end the waiting task and free its awaiter, so none is touched after its own resume.
    for (TweenAwaiter* awaiter : ready) awaiter->Resume();
    return ready.size();
}

void TweenState::RunCallback(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(Log::Format("Exception in a tween callback: {0}", e.what()));
    }
}

}  // namespace OrcaWorks::Platform
