#include "platform/async/TaskScheduler.h"

#include <memory>
#include <utility>

#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

void TaskScheduler::Add(std::coroutine_handle<> handle, FrameWait wait, CancellationToken token, bool* cancelled) {
    waits.push_back(std::make_unique<PendingWait>(PendingWait{handle, std::move(wait), std::move(token), cancelled}));
}

void TaskScheduler::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Routines && phase != FramePhase::EndOfFrame) return;
    const Clock& clock = Engine::Current().GetClock();
    // Waits that stay move as pointers into the list in their order, those added by a resume right after them;
    // both lists keep their storage from frame to frame.
    std::vector<std::unique_ptr<PendingWait>> current = std::exchange(waits, std::move(spare));
    waits.clear();
    for (std::size_t i = 0; i < current.size(); ++i) {
        PendingWait& w = *current[i];
        const bool cancelled = w.token.IsCancellationRequested();
        if (!cancelled && (w.wait.Phase() != phase || !w.wait.IsSatisfied(clock))) {
            waits.push_back(std::move(current[i]));
            continue;
        }
        *w.cancelled = cancelled;
        w.handle.resume();  // may add new waits; they are tested from the next pass on
    }
    current.clear();
    spare = std::move(current);
}

void TaskScheduler::OnShutdown() {
    // A task that catches the cancellation and waits again is cancelled again, a bounded number of times.
    for (int pass = 0; pass < 64 && !waits.empty(); ++pass) {
        std::vector<std::unique_ptr<PendingWait>> current = std::exchange(waits, {});
        for (const auto& w : current) {
            *w->cancelled = true;
            w->handle.resume();
        }
    }
    waits.clear();
}

}  // namespace OrcaWorks::Platform
