#include "platform/async/TaskScheduler.h"

#include <utility>

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

void TaskScheduler::Add(std::coroutine_handle<> handle, FrameWait wait, CancellationToken token, bool* cancelled) {
    waits.push_back(PendingWait{handle, std::move(wait), std::move(token), cancelled});
}

void TaskScheduler::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Routines && phase != FramePhase::EndOfFrame) return;
    const Clock& clock = Engine::Current().GetClock();
    std::vector<PendingWait> current = std::exchange(waits, {});
    for (std::size_t i = 0; i < current.size(); ++i) {
        PendingWait& w = current[i];
        const bool cancelled = w.token.IsCancellationRequested();
        if (!cancelled && (w.wait.Phase() != phase || !w.wait.IsSatisfied(clock))) {
            waits.push_back(std::move(w));
            continue;
        }
        *w.cancelled = cancelled;
        w.handle.resume();  // may add new waits; they are tested from the next pass on
    }
}

void TaskScheduler::OnShutdown() {
    // A task that catches the cancellation and waits again is cancelled again, a bounded number of times.
    for (int pass = 0; pass < 64 && !waits.empty(); ++pass) {
        std::vector<PendingWait> current = std::exchange(waits, {});
        for (PendingWait& w : current) {
            *w.cancelled = true;
            w.handle.resume();
        }
    }
    waits.clear();
}

}  // namespace OrcaWorks::Platform
