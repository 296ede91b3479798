/*
 * Checks how tasks end and who learns of it: by a result, an error or a cancellation. Small
 * coroutines write their outcome, mostly stamped with the frame number, into a string owned by the
 * test, which then advances the engine and compares. A task runs at once up to its first real
 * wait, and Forget lets it go on with nobody awaiting it. The outcome strings are passed by
 * reference, so they must live until the coroutines have finished with them.
 */
#include "platform/async/Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/RoutineRunner.h"
#include "platform/async/Wait.h"
#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

std::string At(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }

Task<> Walk(CancellationToken token) { co_await Wait::Seconds(10.0, token); }

// Awaits a walk the way a slot move awaits a character's walk.
Task<> AwaitWalk(CancellationToken token, std::string& outcome) {
    try {
        // The cancellation of the inner walk surfaces here as an exception. Catching it lets this
        // task end normally, so nothing is left for Forget to report.
        co_await Walk(token);
        outcome = At("arrived");
    } catch (const TaskCanceledException&) {
        outcome = At("cancelled");
    }
}

enum class Cancel { Nothing, LevelEnds, OwnerDestroyed, WalkItself };

struct LinkCase {
    const char* name;
    Cancel cancel;
    const char* outcome;
};

class LinkedCancellationTest : public Testing::EngineTest, public ::testing::WithParamInterface<LinkCase> {};

// The walk lasts 10 seconds, which is 600 frames, and each cancellation comes after frame 5. The
// awaiting task notices it in the next frame, hence "cancelled@6", while the undisturbed walk ends
// with "arrived@600".
TEST_P(LinkedCancellationTest, ACancelledParentReachesTheAwaitingTask) {
    Component* owner = GameObject::Create("Character")->AddComponent<Component>();
    CancellationSource levelEnd;
    // The linked source is cancelled by whichever parent is cancelled first, and can also be
    // cancelled by itself.
    CancellationSource walk =
        CancellationSource::CreateLinked({owner->GetCancellationTokenOnDestroy(), levelEnd.Token()});
    std::string outcome;
    AwaitWalk(walk.Token(), outcome).Forget();
    RunFrames(5);

    switch (GetParam().cancel) {
        case Cancel::Nothing: break;
        case Cancel::LevelEnds: levelEnd.Cancel(); break;
        case Cancel::OwnerDestroyed: owner->GetGameObject().DestroyImmediate(); break;
        case Cancel::WalkItself: walk.Cancel(); break;
    }
    // Together with the first 5 frames this makes 705, enough for the uncancelled walk to arrive,
    // and for a cancelled one to show a wrong late arrival.
    RunFrames(700);

    EXPECT_EQ(outcome, GetParam().outcome);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Unhandled error in a task: The task was cancelled"));
    if (GetParam().cancel == Cancel::WalkItself) {
        EXPECT_FALSE(levelEnd.IsCancellationRequested()) << "cancellation flows from parents only";
    }
}

INSTANTIATE_TEST_SUITE_P(Parents, LinkedCancellationTest,
                         ::testing::Values(LinkCase{"Nothing", Cancel::Nothing, "arrived@600"},
                                           LinkCase{"LevelEnds", Cancel::LevelEnds, "cancelled@6"},
                                           LinkCase{"OwnerDestroyed", Cancel::OwnerDestroyed, "cancelled@6"},
                                           LinkCase{"WalkItself", Cancel::WalkItself, "cancelled@6"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class TaskTest : public Testing::EngineTest {};

TEST_F(TaskTest, ALinkedSourceOfAnAlreadyCancelledParentStartsCancelled) {
    CancellationSource parent;
    parent.Cancel();
    // A token that is never cancelled stands first in the list, so the link has to look past it to
    // find the cancelled parent.
    const CancellationSource linked = CancellationSource::CreateLinked({CancellationToken::None(), parent.Token()});
    ASSERT_TRUE(linked.IsCancellationRequested());

    std::string outcome;
    // No frame is run in this test: the wait has to throw as soon as it is reached, inside this
    // very call.
    AwaitWalk(linked.Token(), outcome).Forget();
    EXPECT_EQ(outcome, "cancelled@0") << "no frame is waited for";
}

Task<int> Answer() {
    co_await Wait::NextFrame();
    co_return 42;
}

Routine Ask(std::string& outcome) {
    // The routine is suspended until the task has its value, then goes on in the frame in which
    // the task completes: started in frame 0, answered in frame 1.
    const int answer = co_await Answer();
    outcome = At("answer " + std::to_string(answer));
}

TEST_F(TaskTest, ARoutineAwaitingATaskGoesOnWithItsResult) {
    std::string outcome;
    FrameScheduler::StartRoutine(Ask(outcome));
    EXPECT_TRUE(outcome.empty());
    RunFrames(2);
    EXPECT_EQ(outcome, "answer 42@1");
}

Routine LoadThenCancelEverything(std::string& outcome) {
    const int answer = co_await Answer();
    FrameScheduler::CancelAll();  // ends this very routine, in the step that resumed it after its task
    // Still runs, because cancelling does not cut off a body that is executing. It takes effect at
    // the next wait, from which the routine is not resumed. Its frame must stay valid until then,
    // as this line still uses the answer and the reference.
    outcome = At("loaded " + std::to_string(answer));
    co_await Wait::NextFrame();
    outcome = "went on after the cancel";
}

TEST_F(TaskTest, ARoutineGoingOnAfterATaskMayEndItselfSafely) {
    std::string outcome;
    FrameScheduler::StartRoutine(LoadThenCancelEverything(outcome));
    RunFrames(3);
    EXPECT_EQ(outcome, "loaded 42@1");
    EXPECT_EQ(engine().GetModule<RoutineRunner>().RunningCount(), 0u);
}

// With zero frames and no failure it completes inside the call, without ever being suspended. The
// failure text is kept as a bare pointer across the waits, so it has to outlive the task; the
// tests pass string literals.
Task<> AfterFrames(int frames, const char* failure = nullptr) {
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
    if (failure != nullptr) throw std::runtime_error(failure);
}

// Takes the list by value so that the tasks live in this coroutine's frame while it is suspended,
// after the caller's vector has been moved from.
Task<> AwaitAll(std::vector<Task<>> tasks, std::string& outcome) {
    try {
        co_await WhenAll(std::move(tasks));
        outcome = At("all done");
    } catch (const std::runtime_error& e) {
        outcome = At(e.what());
    }
}

// The list mixes a task that is already complete with others that end out of order. After 29
// frames the 30-frame task still holds everything back, and frame 30 releases it.
TEST_F(TaskTest, WhenAllCompletesWhenTheLastTaskHas) {
    std::vector<Task<>> tasks;
    tasks.push_back(AfterFrames(10));
    tasks.push_back(AfterFrames(30));
    tasks.push_back(AfterFrames(0));
    tasks.push_back(AfterFrames(20));
    std::string outcome;
    AwaitAll(std::move(tasks), outcome).Forget();

    RunFrames(29);
    EXPECT_TRUE(outcome.empty());
    RunFrames(1);
    EXPECT_EQ(outcome, "all done@30");
}

// The errors arise in frames 10 and 20, but the outcome is written in frame 30, when the task that
// succeeds has ended too. The error of frame 20 wins because its task comes earlier in the list.
TEST_F(TaskTest, WhenAllRaisesTheFirstErrorInListOrderAfterEveryTaskEnded) {
    std::vector<Task<>> tasks;
    tasks.push_back(AfterFrames(20, "second in time, first in list"));
    tasks.push_back(AfterFrames(30));
    tasks.push_back(AfterFrames(10, "first in time"));
    std::string outcome;
    AwaitAll(std::move(tasks), outcome).Forget();

    RunFrames(40);
    EXPECT_EQ(outcome, "second in time, first in list@30");
}

enum class Ending { Succeeds, ThrowsAtOnce, ThrowsLater, Cancelled };

Task<> EndsWith(Ending ending, CancellationToken token) {
    // Thrown before the first wait, while the call that creates the task is still running. The
    // error has to be kept in the task and reported through Forget, not thrown at the caller.
    if (ending == Ending::ThrowsAtOnce) throw std::runtime_error("boom");
    co_await Wait::NextFrame(token);
    if (ending == Ending::ThrowsLater) throw std::runtime_error("boom");
}

struct ForgetCase {
    const char* name;
    Ending ending;
    int errorsLogged;
};

class ForgetTest : public Testing::EngineTest, public ::testing::WithParamInterface<ForgetCase> {};

TEST_P(ForgetTest, AForgottenTaskLogsAnErrorItEndsWithButNotACancellation) {
    CancellationSource source;
    // Cancelled before the task starts, so its wait for the next frame ends with the cancellation
    // exception instead.
    if (GetParam().ending == Ending::Cancelled) source.Cancel();
    EndsWith(GetParam().ending, source.Token()).Forget();
    RunFrames(2);

    EXPECT_EQ(log.Count("Unhandled error in a task: boom"), GetParam().errorsLogged);
    // Counts errors of whatever text. This catches a cancellation logged in other words, or a
    // second report of the same failure, which the search for the exact message would miss.
    const auto errors = std::count_if(log.Entries().begin(), log.Entries().end(),
                                      [](const LogEntry& e) { return e.level == LogLevel::Error; });
    EXPECT_EQ(errors, GetParam().errorsLogged);
}

INSTANTIATE_TEST_SUITE_P(Endings, ForgetTest,
                         ::testing::Values(ForgetCase{"Succeeds", Ending::Succeeds, 0},
                                           ForgetCase{"ThrowsAtOnce", Ending::ThrowsAtOnce, 1},
                                           ForgetCase{"ThrowsLater", Ending::ThrowsLater, 1},
                                           ForgetCase{"Cancelled", Ending::Cancelled, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace OrcaWorks::Platform
