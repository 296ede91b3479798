#include "platform/async/FrameWait.h"

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

namespace {
FrameWait Make(FrameWait::Kind kind, double until = 0.0, std::function<bool()> predicate = {}) {
    FrameWait wait;
    wait.kind = kind;
    wait.until = until;
    wait.frame = Engine::Current().GetClock().frameCount;
    wait.predicate = std::move(predicate);
    return wait;
}
}  // namespace

FrameWait FrameWait::NextFrame() { return Make(Kind::NextFrame); }
FrameWait FrameWait::EndOfFrame() {
    FrameWait wait = Make(Kind::EndOfFrame);
    // Waiting from a frame's end-of-frame phase (or after it) means the end of the next frame; otherwise a
    // routine that waits for the end of the frame in a loop would run all its turns in one frame.
    if (Engine::Current().CurrentPhase() < FramePhase::EndOfFrame) --wait.frame;
    return wait;
}
FrameWait FrameWait::GameSeconds(double seconds) {
    return Make(Kind::GameSeconds, Engine::Current().GetClock().time + seconds);
}
FrameWait FrameWait::RealSeconds(double seconds) {
    return Make(Kind::RealSeconds, Engine::Current().GetClock().unscaledTime + seconds);
}
FrameWait FrameWait::Until(std::function<bool()> predicate) { return Make(Kind::Until, 0.0, std::move(predicate)); }
FrameWait FrameWait::While(std::function<bool()> predicate) { return Make(Kind::While, 0.0, std::move(predicate)); }

bool FrameWait::IsSatisfied(const Clock& clock) const {
    // Small tolerance: accumulated fixed steps land a hair below exact second marks.
    constexpr double EPSILON = 1e-9;
    switch (kind) {
        case Kind::Ready: return true;
        case Kind::EndOfFrame:
        case Kind::NextFrame: return clock.frameCount > frame;
        case Kind::GameSeconds: return clock.frameCount > frame && clock.time + EPSILON >= until;
        case Kind::RealSeconds: return clock.frameCount > frame && clock.unscaledTime + EPSILON >= until;
        case Kind::Until: return clock.frameCount > frame && predicate();
        case Kind::While: return clock.frameCount > frame && !predicate();
        case Kind::TaskDone: return predicate();
        case Kind::External: return false;
    }
    return true;
}

}  // namespace OrcaWorks::Platform
