// A timeline of tweens and callbacks played as one tween.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenState.h"

namespace OrcaWorks::Platform {

// Parts keep their own delay, loops and ease and are placed on the sequence's timeline; their own clock setting
// is ignored (the sequence's clock drives them). A part that loops forever plays once.
// Moving forward, parts and callbacks are played in time order (insertion order at equal times); a part's
// OnComplete runs each time the playhead passes its end. Moving backward (a yoyo cycle) rewinds the parts in
// reverse order and runs no callbacks. Each new Restart cycle rewinds every part to its start before playing
// again; Incremental loops restart the same way. Start values are read once, when a part is first reached.
class SequenceState final : public TweenState {
public:
    SequenceState();

    // Layout; refused with a warning once the sequence has started, ended or been nested itself.
    bool Append(std::shared_ptr<TweenState> tween);
    // At the start of the most recent part, interval or callback.
    bool Join(std::shared_ptr<TweenState> tween);
    bool Insert(double at, std::shared_ptr<TweenState> tween);
    bool AppendInterval(double seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(double at, std::function<void()> callback);

    void Finish(Status result) override;

protected:
    void Render(double progress, int cycle) override;

private:
    struct Part {
        double at;
        std::shared_ptr<TweenState> tween;  // null for a callback
        std::function<void()> callback;
        double shownAt = -1.0;  // local time last rendered; negative until first reached
    };

    bool CanChangeLayout() const;
    bool Place(double at, std::shared_ptr<TweenState> tween);
    void PlaceCallback(double at, std::function<void()> callback);
    void MovePlayhead(double to);
    void PlayForward(Part& part, double from, double to);
    void Rewind(Part& part, double to);

    std::vector<Part> parts;  // sorted by start time, stable
    double length = 0.0;
    double lastStart = 0.0;
    double playhead;
    int playheadCycle = -1;
};

}  // namespace OrcaWorks::Platform
