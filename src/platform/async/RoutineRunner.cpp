/*
 * Drives nested coroutines as explicit stacks, one entry per started routine. Start runs an
 * entry's first step at once; later, OnFramePhase steps the unfinished entries in the routine and
 * end-of-frame phases. Step resumes the innermost frame until a wait is not due, and Finish
 * destroys the frames that are left. A stop asked for from inside a running step is only flagged,
 * then carried out when the step ends. Finished entries stay in the list until Compact erases them
 * after a pass or at shutdown.
 */
#include "platform/async/RoutineRunner.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::Platform {

RoutineHandle RoutineRunner::Start(Routine routine, Component* owner, bool shared) {
    if (!routine.IsValid()) return {};
    if (owner != nullptr && !owner->GetGameObject().IsActiveInHierarchy()) {
        Log::Warning(Log::Format("Routine couldn't be started because the game object '{0}' is inactive!",
                                 owner->GetGameObject().GetName()));
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->stack.push_back(routine.Release());
    entry->owner = owner;
    entry->hasOwner = owner != nullptr;
    entry->shared = shared;
    // The entry lives on the heap, so this reference survives the list growing when the first step
    // starts further routines.
    Entry& started = *entry;
    entries.push_back(std::move(entry));
    const RoutineHandle handle{started.id};
    // The phase matters: an end-of-frame wait begun in the routine phase of frame 10 stores frame
    // 9, so only its phase test keeps it from ending at once.
    Step(started, Engine::Current().CurrentPhase());
    return handle;
}

void RoutineRunner::Step(Entry& entry, FramePhase phase) {
    const Clock& clock = Engine::Current().GetClock();
    entry.running = true;
    while (!entry.stack.empty() && !entry.stopRequested) {
        Routine::Handle top = entry.stack.back();
        auto& promise = top.promise();
        if (top.done()) {
            if (promise.error) {
                try {
                    std::rethrow_exception(promise.error);
                } catch (const TaskCanceledException&) {
                    // A cancelled wait ends its routine quietly, as it ends a forgotten task.
                } catch (const std::exception& e) {
                    Log::Error(std::string("Routine failed: ") + e.what());
                } catch (...) {
                    Log::Error("Routine failed with an unknown error");
                }
                // An error ends the whole routine, nested callers included.
                entry.stopRequested = true;
                break;
            }
            top.destroy();
            entry.stack.pop_back();
            continue;
        }
        // When A awaits B, the stack goes from [A] to [A, B]; once B is done it is popped and A,
        // whose wait is Ready, resumes in this same step.
        if (promise.pendingChild) {
            entry.stack.push_back(std::exchange(promise.pendingChild, {}));
            continue;
        }
        // Except for External, a cancelled token makes a wait due in whichever phase is being
        // stepped, before its time or condition is met.
        const bool due =
            promise.wait.kind == FrameWait::Kind::Ready ||
            (promise.wait.IsTestedIn(phase) && promise.wait.IsSatisfied(clock)) ||
            (promise.wait.kind != FrameWait::Kind::External && promise.wait.token.IsCancellationRequested());
        if (!due) break;
        promise.wait = FrameWait{};
        promise.wait.kind = FrameWait::Kind::External;  // until the body sets its next wait
        top.resume();
        if (!top.done() && promise.wait.kind == FrameWait::Kind::External && !promise.pendingChild) {
            // Suspended on something that resumes it directly: nothing more to do this step.
            break;
        }
    }
    // Cleared before Finish, which would otherwise only set the stop flag and leave the frames
    // alive.
    entry.running = false;
    if (entry.stack.empty() || entry.stopRequested) Finish(entry);
}

void RoutineRunner::Finish(Entry& entry) {
    // Destroying a coroutine that is not suspended is undefined, so a routine that stops itself
    // first runs on to its next suspension.
    if (entry.running) {
        entry.stopRequested = true;
        return;
    }
    // Innermost first: a nested routine's frame is destroyed before the frame that awaits it.
    while (!entry.stack.empty()) {
        entry.stack.back().destroy();
        entry.stack.pop_back();
    }
    entry.finished = true;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& entry : entries)
        if (entry->id == handle.id && !entry->finished) Finish(*entry);
}

void RoutineRunner::StopOwnedBy(const Component* owner) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        // An owner reference that has gone empty counts as a match too; hasOwner tells it from a
        // routine started without one.
        if (!entry.finished && entry.hasOwner && (entry.owner.Get() == owner || !entry.owner)) Finish(entry);
    }
}

void RoutineRunner::StopShared() {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i]->shared && !entries[i]->finished) Finish(*entries[i]);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->finished && !e->stopRequested; });
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->finished && !e->stopRequested; }));
}

void RoutineRunner::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Routines && phase != FramePhase::EndOfFrame) return;
    // Routines started during this pass wait for the next one; their first step already ran.
    const std::size_t count = entries.size();
    // Entries are only added during the pass and erased after it, so indexes stay valid even if
    // the list reallocates.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        if (entry.finished) continue;
        if (entry.hasOwner && (!entry.owner || !entry.owner->GetGameObject().IsActiveInHierarchy())) {
            Finish(entry);
            continue;
        }
        Step(entry, phase);
    }
    Compact();
}

void RoutineRunner::Compact() {
    // An entry still inside Step is kept, since Step goes on using it after the routine suspends.
    std::erase_if(entries, [](const auto& e) { return e->finished && !e->running; });
}

void RoutineRunner::OnShutdown() {
    for (auto& entry : entries)
        if (!entry->finished) Finish(*entry);
    Compact();
}

RoutineHandle FrameScheduler::StartRoutine(Routine routine) {
    return Engine::Current().GetModule<RoutineRunner>().Start(std::move(routine), nullptr, true);
}

void FrameScheduler::StopRoutine(RoutineHandle handle) { Engine::Current().GetModule<RoutineRunner>().Stop(handle); }

void FrameScheduler::CancelAll() { Engine::Current().GetModule<RoutineRunner>().StopShared(); }

}  // namespace OrcaWorks::Platform
