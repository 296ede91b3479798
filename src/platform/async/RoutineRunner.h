// Runs every routine of the engine: those owned by components and those of the shared frame scheduler.
#pragma once

#include <memory>
#include <vector>

#include "platform/async/Routine.h"
#include "platform/engine/EngineModule.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {

class Component;

class RoutineRunner : public EngineModule {
public:
    // Starts `routine` now (it runs until its first wait). With an owner, the routine ends when the owner's
    // object is deactivated or destroyed; `shared` marks routines of the shared frame scheduler.
    RoutineHandle Start(Routine routine, Component* owner, bool shared);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Component* owner);
    void StopShared();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    void OnFramePhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    struct Entry {
        std::uint64_t id = 0;
        std::vector<Routine::Handle> stack;  // the routine at the bottom, its innermost nested routine on top
        Ref<Component> owner;
        bool hasOwner = false;
        bool shared = false;
        bool running = false;  // inside Step: its frames must not be destroyed yet
        bool stopRequested = false;
        bool finished = false;
    };

    void Step(Entry& entry, FramePhase phase);
    void Finish(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
};

// The shared scheduler for routines that belong to no component: delayed state moves, currency flights,
// asset loads. CancelAll ends every one of them.
class FrameScheduler {
public:
    static RoutineHandle StartRoutine(Routine routine);
    static void StopRoutine(RoutineHandle handle);
    static void CancelAll();
};

}  // namespace OrcaWorks::Platform
