/*
 * Plays tweens and callbacks from one list sorted by start time. The layout methods fill that list
 * and extend length, which is also the tween's duration; Render then turns progress into a
 * timeline time, and MovePlayhead plays parts forward or rewinds them. The playhead and each
 * part's shownAt record what has already been shown, so ends and callbacks fire on crossing and
 * not on every frame.
 */
#include "platform/tween/SequenceState.h"

#include <algorithm>
#include <utility>

#include "platform/log/Log.h"

namespace OrcaWorks::Platform {

namespace {
// The playhead before anything has played: callbacks and parts at time 0 lie after it.
constexpr double BEFORE_START = -1.0;
}  // namespace

SequenceState::SequenceState() : TweenState(0.0, Ease::Linear), playhead(BEFORE_START) {}

bool SequenceState::CanChangeLayout() const {
    // A parent adds this sequence's length to its own when it is placed, so a later change here
    // would leave the parent's length out of date.
    if (IsStarted() || !IsActive() || IsNested()) {
        Log::Warning("A sequence that has started, ended or joined another sequence cannot be changed");
        return false;
    }
    return true;
}

bool SequenceState::Place(double at, std::shared_ptr<TweenState> tween) {
    if (!CanChangeLayout()) return false;
    // Adoption comes before any change to the list, so a refused tween leaves the layout as it
    // was.
    if (!tween || !tween->AdoptInto(shared_from_this())) {
        Log::Warning("Only a tween that has not started and is in no sequence can be added to a sequence");
        return false;
    }
    at = std::max(0.0, at);
    const double span = tween->FullLength();
    // upper_bound lands after parts with the same start, which keeps insertion order at equal
    // times.
    const auto after =
        std::upper_bound(parts.begin(), parts.end(), at, [](double time, const Part& part) { return time < part.at; });
    parts.insert(after, Part{at, std::move(tween), {}});
    // An inserted part may end before the current end. With length 3, a 1 second tween at 1 leaves
    // 3, while one at 2.5 makes it 3.5; Join then uses 2.5 and Append 3.5.
    length = std::max(length, at + span);
    lastStart = at;
    SetDuration(length);
    return true;
}

// Does not check the layout state itself; callers must pass CanChangeLayout first.
void SequenceState::PlaceCallback(double at, std::function<void()> callback) {
    at = std::max(0.0, at);
    const auto after =
        std::upper_bound(parts.begin(), parts.end(), at, [](double time, const Part& part) { return time < part.at; });
    parts.insert(after, Part{at, nullptr, std::move(callback)});
    length = std::max(length, at);
    lastStart = at;
    SetDuration(length);
}

bool SequenceState::Append(std::shared_ptr<TweenState> tween) { return Place(length, std::move(tween)); }

bool SequenceState::Join(std::shared_ptr<TweenState> tween) { return Place(lastStart, std::move(tween)); }

bool SequenceState::Insert(double at, std::shared_ptr<TweenState> tween) { return Place(at, std::move(tween)); }

bool SequenceState::AppendInterval(double seconds) {
    if (!CanChangeLayout()) return false;
    // An interval adds no part, only length. From length 2, a 1 second interval makes Join start
    // at 2 and Append at 3.
    lastStart = length;
    length += std::max(0.0, seconds);
    SetDuration(length);
    return true;
}

bool SequenceState::AppendCallback(std::function<void()> callback) {
    if (!CanChangeLayout()) return false;
    PlaceCallback(length, std::move(callback));
    return true;
}

bool SequenceState::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChangeLayout()) return false;
    PlaceCallback(at, std::move(callback));
    return true;
}

void SequenceState::Finish(Status result) {
    // A repeated call stops here, so the parts are not finished a second time.
    if (!IsActive()) return;
    TweenState::Finish(result);
    for (Part& part : parts)
        if (part.tween) part.tween->Finish(result);
}

void SequenceState::Render(double progress, int cycle) {
    // Overshooting eases cannot take the playhead outside the timeline.
    const double time = std::clamp(progress * length, 0.0, length);
    if (cycle != playheadCycle) {
        // Moving back before the start resets every shownAt and puts callbacks at time 0 ahead of
        // the playhead again. The first cycle has nothing to rewind, and a yoyo cycle simply moves
        // on from where the playhead is.
        if (playheadCycle >= 0 && GetLoopType() != LoopType::Yoyo) MovePlayhead(BEFORE_START);
        playheadCycle = cycle;
    }
    MovePlayhead(time);
}

void SequenceState::MovePlayhead(double to) {
    const double from = playhead;
    playhead = to;
    if (to >= from) {
        // IsActive is tested before each part because a callback may end the sequence midway.
        for (std::size_t i = 0; i < parts.size() && IsActive(); ++i) PlayForward(parts[i], from, to);
    } else {
        for (std::size_t i = parts.size(); i-- > 0 && IsActive();) Rewind(parts[i], to);
    }
}

void SequenceState::PlayForward(Part& part, double from, double to) {
    // Times on the timeline take the same tolerance as a top-level tween's end.
    if (!part.tween) {
        // The window excludes from and includes to, so adjoining moves run a callback once: one at
        // 1.0 runs in the move 0.5 to 1.0 and not in 1.0 to 1.5.
        if (from + TIME_EPSILON < part.at && part.at <= to + TIME_EPSILON) RunCallback(part.callback);
        return;
    }
    if (to + TIME_EPSILON < part.at) return;
    TweenState& tween = *part.tween;
    const double span = tween.FullLength();
    // Snaps to the full span within the tolerance, so rounding cannot leave a part just short of
    // its end. A part at 1 lasting 2 gets local 1.5 at time 2.5 and 2 at time 5.
    const double local = to - part.at + TIME_EPSILON >= span ? span : std::max(0.0, to - part.at);
    if (local == part.shownAt) return;
    // shownAt starts at -1, so even a part of zero length reaches its end once.
    const bool reachesEnd = local >= span && part.shownAt < span;
    part.shownAt = local;
    // A part whose target is gone is skipped; the rest of the sequence plays on.
    if (!tween.IsTargetAlive()) return;
    tween.Goto(local);
    if (reachesEnd && IsActive()) tween.RunOnComplete();
}

void SequenceState::Rewind(Part& part, double to) {
    // Callbacks and parts not yet reached have nothing to undo.
    if (!part.tween || part.shownAt < 0.0) return;
    // For a part at 2 lasting 3, time 3 gives local 1; time 1 gives local 0, and shownAt becomes
    // -1.
    const double local = std::clamp(to - part.at, 0.0, part.tween->FullLength());
    if (local != part.shownAt && part.tween->IsTargetAlive()) part.tween->Goto(local);
    // Back before its start the part counts as not reached, so playing forward again reaches its end again.
    part.shownAt = to < part.at ? -1.0 : local;
}

}  // namespace OrcaWorks::Platform
