/*
 * Checks who owns a running routine and what ends it, by counting steps and live coroutine frames.
 * Routines are started on a component or on the shared scheduler, the engine is then advanced a
 * chosen number of frames, and the tests compare step counts, journal entries stamped with the
 * frame number, and the number of frames still alive. A routine runs up to its first wait inside
 * the start call, so the work of frame 0 is done before any frame is run. The expected numbers
 * depend on that, and on each interruption falling between two calls of RunFrames.
 */
#include "platform/async/RoutineRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/async/Wait.h"
#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using Journal = std::vector<std::string>;

// Counts the routine frames that are still alive, so a test sees that a stopped routine was freed.
struct FrameGuard {
    // The guard lives inside the coroutine frame, so its destructor runs when the routine ends or
    // when its suspended frame is destroyed. It writes through the pointer at that moment, so the
    // counter has to outlive the routine.
    explicit FrameGuard(int& alive) : alive(&alive) { ++*this->alive; }
    // Copying is ruled out because a copy would lower the counter a second time without having
    // raised it.
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    ~FrameGuard() { --*alive; }
    int* alive;
};

// Counts before it waits, so starting it adds one at once and n further frames make n + 1. The
// loop has no end of its own: only a stop from outside frees the frame.
Routine CountFrames(int& count, int& alive) {
    FrameGuard guard(alive);
    while (true) {
        ++count;
        co_await Wait::NextFrame();
    }
}

// Stamps an entry with the current frame, such as "child@1", so that comparing journals checks
// order and timing together.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }

Routine Child(Journal& journal, int& alive) {
    FrameGuard guard(alive);
    journal.push_back(At("child start"));
    co_await Wait::NextFrame();
    journal.push_back(At("child"));
    co_await Wait::NextFrame();
    journal.push_back(At("child end"));
}

Routine Parent(Journal& journal, int& alive) {
    FrameGuard guard(alive);
    journal.push_back(At("parent start"));
    // The child starts in the same frame as this await, and the parent goes on in the frame in
    // which the child ends, with no extra frame on either side.
    co_await Child(journal, alive);
    journal.push_back(At("parent resumes"));
    co_await Wait::NextFrame();
    journal.push_back(At("parent end"));
}

class RoutineTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The object gets a parent so that a case can make it inactive indirectly, through the
        // hierarchy, while its own active flag stays set.
        parent = GameObject::Create("Parent");
        object = GameObject::CreateChild("Object", *parent);
        owner = object->AddComponent<Component>();
    }

    GameObject* parent = nullptr;
    GameObject* object = nullptr;
    Component* owner = nullptr;
    int alive = 0;
    Journal journal;
};

enum class Interruption {
    DisableComponent,
    DeactivateObject,
    DeactivateParent,
    DestroyObject,
    DestroyComponent,
    StopAll,
};

struct InterruptionCase {
    const char* name;
    Interruption interruption;
    int finalCount;  // steps taken, 3 of them before the interruption
};

class RoutineOwnerTest : public RoutineTest, public ::testing::WithParamInterface<InterruptionCase> {};

// Each case takes three steps first, one at the start and one in each of two frames. It is then
// interrupted, runs one frame, is re-activated where that applies, and runs two more. An untouched
// routine therefore reaches 3 + 1 + 2 = 6, a routine stopped at once stays at 3, and one that
// still gets the frame of the interruption stops at 4.
TEST_P(RoutineOwnerTest, ARoutineEndsWithItsObjectNotWithTheComponentsEnabledFlag) {
    int count = 0;
    const RoutineHandle handle = owner->StartRoutine(CountFrames(count, alive));
    RunFrames(2);
    ASSERT_EQ(count, 3);

    switch (GetParam().interruption) {
        case Interruption::DisableComponent: owner->SetEnabled(false); break;
        case Interruption::DeactivateObject: object->SetActive(false); break;
        case Interruption::DeactivateParent: parent->SetActive(false); break;
        case Interruption::DestroyObject: object->Destroy(); break;
        case Interruption::DestroyComponent: owner->DestroyImmediate(); break;
        case Interruption::StopAll: owner->StopAllRoutines(); break;
    }
    // This frame passes while the object is still inactive. The re-activation that follows must
    // not bring the routine back, which the last two frames would reveal in the count.
    RunFrames(1);
    if (GetParam().interruption == Interruption::DeactivateObject) object->SetActive(true);
    if (GetParam().interruption == Interruption::DeactivateParent) parent->SetActive(true);
    RunFrames(2);

    EXPECT_EQ(count, GetParam().finalCount) << "no step after the interruption, and none after re-activation";
    // Only a routine that missed no frame reaches 6, so the final count also tells whether the
    // handle must still be running.
    const bool running = GetParam().finalCount == 6;
    EXPECT_EQ(engine().GetModule<RoutineRunner>().IsRunning(handle), running);
    EXPECT_EQ(alive, running ? 1 : 0) << "a stopped routine's frame is freed";
}

INSTANTIATE_TEST_SUITE_P(Interruptions, RoutineOwnerTest,
                         // Destroy takes effect at the end of the frame, after that frame's routine step.
                         ::testing::Values(InterruptionCase{"DisableComponent", Interruption::DisableComponent, 6},
                                           InterruptionCase{"DeactivateObject", Interruption::DeactivateObject, 3},
                                           InterruptionCase{"DeactivateParent", Interruption::DeactivateParent, 3},
                                           InterruptionCase{"DestroyObject", Interruption::DestroyObject, 4},
                                           InterruptionCase{"DestroyComponent", Interruption::DestroyComponent, 3},
                                           InterruptionCase{"StopAll", Interruption::StopAll, 3}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    object->SetActive(false);
    int count = 0;
    // Calling the coroutine only creates it; the body waits for the runner. A refused start
    // therefore leaves both counters at zero: neither the guard nor the first count was reached.
    EXPECT_FALSE(owner->StartRoutine(CountFrames(count, alive)));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Routine couldn't be started because the game object 'Object' is inactive!"));
}

TEST_F(RoutineTest, ANestedRoutineRunsToItsEndBeforeItsCallerGoesOn) {
    owner->StartRoutine(Parent(journal, alive));
    RunFrames(4);

    EXPECT_EQ(journal, (Journal{"parent start@0", "child start@0", "child@1", "child end@2", "parent resumes@2",
                                "parent end@3"}));
    EXPECT_EQ(alive, 0);
}

TEST_F(RoutineTest, EndingTheOwnerEndsTheCallerAndTheNestedRoutineItWaitsFor) {
    owner->StartRoutine(Parent(journal, alive));
    RunFrames(1);
    // Both frames are suspended here: the parent in its await of the child, and the child in its
    // second wait.
    ASSERT_EQ(alive, 2);

    // Only the outer routine was started on the component, yet the child it awaits has to end with
    // it. The three frames afterwards would show any late entry in the journal.
    object->DestroyImmediate();
    RunFrames(3);

    EXPECT_EQ(journal, (Journal{"parent start@0", "child start@0", "child@1"}));
    EXPECT_EQ(alive, 0);
}

Routine FailAfterAFrame(int& alive) {
    FrameGuard guard(alive);
    co_await Wait::NextFrame();
    throw std::runtime_error("boom");
}

Routine CallFailing(Journal& journal, int& alive) {
    // The error thrown in the callee comes out of this await, so the next line is not reached and
    // the journal stays empty.
    co_await FailAfterAFrame(alive);
    journal.push_back("caller went on");
}

TEST_F(RoutineTest, AnErrorIsLoggedAndEndsItsRoutineChainOnly) {
    int count = 0;
    owner->StartRoutine(CallFailing(journal, alive));
    owner->StartRoutine(CountFrames(count, alive));
    RunFrames(3);

    EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine failed: boom"));
    EXPECT_TRUE(journal.empty());
    // One step at the start and three frames make 4. The one live frame is the counting routine's,
    // as the failing one has released its guard.
    EXPECT_EQ(count, 4) << "the other routine went on";
    EXPECT_EQ(alive, 1);
}

TEST_F(RoutineTest, CancelAllEndsTheSharedSchedulersRoutinesOnly) {
    int shared1 = 0;
    int shared2 = 0;
    int owned = 0;
    FrameScheduler::StartRoutine(CountFrames(shared1, alive));
    const RoutineHandle second = FrameScheduler::StartRoutine(CountFrames(shared2, alive));
    owner->StartRoutine(CountFrames(owned, alive));
    object->SetActive(false);  // shared routines belong to no object
    object->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(shared1, 3);
    // The off and on switch of the object ended the owned routine after its first step, while the
    // shared ones took 1 + 2 = 3 steps.
    EXPECT_EQ(owned, 1);
    EXPECT_TRUE(engine().GetModule<RoutineRunner>().IsRunning(second));

    // Started after the re-activation, so it is the owned routine that has to survive the cancel:
    // 1 + 2 = 3 steps, and the only frame left alive.
    int ownedAfter = 0;
    owner->StartRoutine(CountFrames(ownedAfter, alive));
    FrameScheduler::CancelAll();
    RunFrames(2);

    EXPECT_EQ(shared1, 3);
    EXPECT_EQ(shared2, 3);
    EXPECT_EQ(ownedAfter, 3);
    EXPECT_EQ(alive, 1);
    EXPECT_FALSE(engine().GetModule<RoutineRunner>().IsRunning(second));

    // Reuses the counter that stood at 3. The start itself takes it to 4, and the stop comes
    // before the next frame could make it 5.
    const RoutineHandle later = FrameScheduler::StartRoutine(CountFrames(shared1, alive));
    FrameScheduler::StopRoutine(later);
    RunFrames(1);
    EXPECT_EQ(shared1, 4) << "started after the cancel, stopped by its handle";
}

}  // namespace
}  // namespace OrcaWorks::Platform
