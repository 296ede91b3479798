// Resumes suspended tasks whose frame waits are due, or with a cancellation error when their token is cancelled.
#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/FrameWait.h"
#include "platform/engine/EngineModule.h"

namespace OrcaWorks::Platform {

class TaskScheduler : public EngineModule {
public:
    // `cancelled` is set before the resume when the wait ended by cancellation; it lives in the awaiter.
    void Add(std::coroutine_handle<> handle, FrameWait wait, CancellationToken token, bool* cancelled);

    void OnFramePhase(FramePhase phase) override;
    // Every pending wait ends as cancelled, so suspended tasks unwind and free their frames.
    void OnShutdown() override;

private:
    struct PendingWait {
        std::coroutine_handle<> handle;
        FrameWait wait;
        CancellationToken token;
        bool* cancelled;
    };
    std::vector<std::unique_ptr<PendingWait>> waits;
    std::vector<std::unique_ptr<PendingWait>> spare;  // the other list of a pass, kept for its storage
};

}  // namespace OrcaWorks::Platform
