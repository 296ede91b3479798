// What a suspended routine or task waits for, tested by the frame loop in its phase.
#pragma once

#include <functional>
#include <utility>

#include "platform/async/CancellationToken.h"
#include "platform/engine/Clock.h"
#include "platform/engine/FramePhase.h"

namespace OrcaWorks::Platform {

struct FrameWait {
    enum class Kind {
        Ready,        // resume at the next chance
        NextFrame,    // resume in the next frame's routine phase
        EndOfFrame,   // resume in the end-of-frame phase of this frame, or of the next once this one has begun
        GameSeconds,  // resume once game time reaches `until`
        RealSeconds,  // resume once unscaled time reaches `until`
        Until,        // resume in the first later frame whose check of `predicate` is true
        While,        // resume in the first later frame whose check of `predicate` is false
        TaskDone,     // resume once `predicate` (the awaited task has ended) holds; tested in every pass
        External,     // resumed by someone else; the frame loop never resumes it
    };

    Kind kind = Kind::Ready;
    double until = 0.0;
    // The frame in which the wait began; frame-based waits never end in that frame. For EndOfFrame it is the
    // last frame whose end-of-frame phase had already begun.
    int frame = 0;
    std::function<bool()> predicate;
    CancellationToken token;  // a routine's wait ends at the next pass once this is cancelled

    static FrameWait NextFrame();
    static FrameWait EndOfFrame();
    static FrameWait GameSeconds(double seconds);
    static FrameWait RealSeconds(double seconds);
    static FrameWait Until(std::function<bool()> predicate);
    static FrameWait While(std::function<bool()> predicate);

    // The phase in which this wait is tested.
    FramePhase Phase() const { return kind == Kind::EndOfFrame ? FramePhase::EndOfFrame : FramePhase::Routines; }
    bool IsTestedIn(FramePhase phase) const { return kind == Kind::TaskDone || Phase() == phase; }
    bool IsSatisfied(const Clock& clock) const;
};

}  // namespace OrcaWorks::Platform
