// The timeline shared by every kind of tween and by sequences: delay, loops, easing, callbacks, lifetime guards
// and status. States are owned by the TweenManager (or by the sequence they play in) and shared with handles,
// which may outlive them.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/objects/Object.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenKey.h"

namespace OrcaWorks::Platform {

class TweenAwaiter;

class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    enum class Status { Active, Completed, Killed };

    // The frame waits' tolerance: accumulated fixed steps land a hair below exact second marks.
    static constexpr double TIME_EPSILON = 1e-9;

    TweenState(double duration, Easing easing);
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    // Settings. Delay, relative and start values matter only until the tween starts.
    void SetDelay(double seconds);
    // `count` cycles; a negative count loops until killed, 0 counts as 1.
    void SetLoops(int count, LoopType type);
    void SetEasing(Easing value) { easing = std::move(value); }
    void SetUnscaledTime(bool value) { unscaledTime = value; }
    void SetRelative(bool value) { relative = value; }
    void SetId(TweenKey key) { id = std::move(key); }
    // Replaces the target key and, with an owner, adds a guard: the tween stops, without touching anything,
    // once any of its guards is destroyed.
    void SetTarget(TweenKey key, Ref<Object> owner = {});
    void SetOnUpdate(std::function<void()> callback) { onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { onComplete = std::move(callback); }

    double Delay() const { return delay; }
    // One cycle, without the delay.
    double Duration() const { return duration; }
    int Loops() const { return loops; }
    LoopType GetLoopType() const { return loopType; }
    bool IsUnscaledTime() const { return unscaledTime; }
    bool IsRelative() const { return relative; }
    // Delay plus every cycle; infinite for endless loops.
    double FullLength() const;
    // Time played after the delay, over all cycles so far.
    double Elapsed() const;
    int CreatedFrame() const { return createdFrame; }

    Status GetStatus() const { return status; }
    bool IsActive() const { return status == Status::Active; }
    bool IsStarted() const { return started; }
    bool IsPaused() const { return paused; }
    void SetPaused(bool value) { paused = value; }
    bool IsNested() const { return nested; }
    // The tween, or the sequence it plays in, is active and not paused.
    bool IsPlaying() const;
    bool Matches(const TweenKey& key) const;
    bool IsTargetAlive() const;

    // Advances a top-level tween by `dt` seconds of its clock; completes it when its full length is reached.
    void Step(double dt);
    // Jumps to the end (of the current cycle when looping forever), applies the final values, then OnComplete.
    // A tween whose target is gone is killed instead.
    void Complete();
    // Stops where it is; nothing is applied and OnComplete does not run.
    void Kill() { Finish(Status::Killed); }

    // Used by sequences. Places the tween `position` seconds after its creation (delay included) and renders it.
    void Goto(double position);
    void RunOnComplete() const { RunCallback(onComplete); }
    // Hands the tween to `parent`; refused (false) once it has started, ended or joined a sequence.
    bool AdoptInto(const std::shared_ptr<TweenState>& parent);
    // Ends the tween with `result`; a sequence ends its parts with it.
    virtual void Finish(Status result);

    // Used by awaiters: a waiting task registers here and is resumed by the manager once it IsReady.
    void AddAwaiter(TweenAwaiter* awaiter) { awaiters.push_back(awaiter); }
    bool HasAwaiters() const { return !awaiters.empty(); }
    // Resumes every awaiter whose wait is over; returns how many.
    std::size_t ResumeReadyAwaiters();

    // Runs a user callback; an escaping error is logged so that the other tweens of the frame still run.
    static void RunCallback(const std::function<void()>& callback);

protected:
    // Reads the start values; called once, when the tween first reaches the end of its delay.
    virtual void Startup() {}
    // Applies the tween at eased progress `progress` (0 start, 1 end; eases may overshoot) of cycle `cycle`.
    // Double, so that a linear sequence places its parts on the timeline without float rounding.
    virtual void Render(double progress, int cycle) = 0;
    void SetDuration(double seconds);

private:
    void RenderCycle(int cycle, double cycleTime);

    double delay = 0.0;
    double duration;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Easing easing;
    bool unscaledTime = false;
    bool relative = false;
    TweenKey id;
    TweenKey target;
    std::vector<Ref<Object>> guards;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    Status status = Status::Active;
    bool started = false;
    bool paused = false;
    bool nested = false;
    std::weak_ptr<TweenState> parent;
    double position = 0.0;  // seconds since creation, delay included
    int renderedCycle = -1;
    int createdFrame;
    std::vector<TweenAwaiter*> awaiters;
};

}  // namespace OrcaWorks::Platform
