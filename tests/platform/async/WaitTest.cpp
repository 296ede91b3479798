/*
 * Checks in which frame each kind of wait ends, and that routines and tasks agree on it. The same
 * wait is usually handed to one routine and one task, which store the frame number once they go
 * on. The tests cover scaled and real time, conditions, the end of the frame and cancellation. An
 * end value that starts at -1 and stays there means that the code after the wait was never
 * reached.
 */
#include "platform/async/Wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/RoutineRunner.h"
#include "platform/async/Task.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

// The same wait as a routine of the shared scheduler and as a task: both must end in the same frame.
Routine RoutineWaiting(FrameAwaiter wait, int& endedAt) {
    // The store below runs only when the wait ends normally. A cancelled wait throws here and
    // leaves the caller's value untouched.
    co_await wait;
    endedAt = Time::FrameCount();
}

Task<> TaskWaiting(FrameAwaiter wait, int& endedAt) {
    co_await wait;
    endedAt = Time::FrameCount();
}

struct ScaleCase {
    const char* name;
    float scale;
    float scaleAfter30Frames;
    int gameSecondFrames;  // frames until one second of game time has passed; -1: never
};

class WaitSecondsTest : public Testing::EngineTest, public ::testing::WithParamInterface<ScaleCase> {};

// One second is 60 frames at normal scale, so half scale takes 120 and double takes 30. In the
// case halved midway, 30 frames bring 0.5 s and the other 0.5 s takes 60 frames at half speed, 90
// in all. Real time needs 60 frames in every case, even when game time stands still.
TEST_P(WaitSecondsTest, GameTimeFollowsTheTimeScaleAndUnscaledTimeDoesNot) {
    const ScaleCase& c = GetParam();
    // Starting at frame 10 rather than 0 shows that a wait counts from the moment it begins.
    RunFrames(10);
    const int start = Time::FrameCount();
    Time::SetTimeScale(c.scale);
    int game[2] = {-1, -1};
    int real[2] = {-1, -1};
    FrameScheduler::StartRoutine(RoutineWaiting(Wait::Seconds(1.0), game[0]));
    TaskWaiting(Wait::Seconds(1.0), game[1]).Forget();
    FrameScheduler::StartRoutine(RoutineWaiting(Wait::RealSeconds(1.0), real[0]));
    TaskWaiting(Wait::RealSeconds(1.0), real[1]).Forget();

    for (int frame = 1; frame <= 600; ++frame) {
        RunFrames(1);
        // Applied after frame 30 has run, so the new scale counts from frame 31 on.
        if (frame == 30) Time::SetTimeScale(c.scaleAfter30Frames);
    }

    const int expectedGame = c.gameSecondFrames < 0 ? -1 : start + c.gameSecondFrames;
    EXPECT_EQ(game[0], expectedGame) << "routine";
    EXPECT_EQ(game[1], expectedGame) << "task";
    EXPECT_EQ(real[0], start + 60) << "routine";
    EXPECT_EQ(real[1], start + 60) << "task";
}

INSTANTIATE_TEST_SUITE_P(Scales, WaitSecondsTest,
                         ::testing::Values(ScaleCase{"Normal", 1.0f, 1.0f, 60}, ScaleCase{"Half", 0.5f, 0.5f, 120},
                                           ScaleCase{"Double", 2.0f, 2.0f, 30},
                                           ScaleCase{"HalvedMidway", 1.0f, 0.5f, 90},
                                           ScaleCase{"Paused", 0.0f, 0.0f, -1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct ConditionCase {
    const char* name;
    bool whileForm;  // Wait::While with the negated condition
};

class WaitConditionTest : public Testing::EngineTest, public ::testing::WithParamInterface<ConditionCase> {
protected:
    // The awaiter keeps a reference to the counter, which must therefore outlive the wait. The
    // frame limit and the form are copied into the condition.
    FrameAwaiter Make(int& checks, int fromFrame) const {
        const bool whileForm = GetParam().whileForm;
        auto condition = [&checks, fromFrame, whileForm] {
            ++checks;
            // The comparison flips the result for the While form. With a limit of 5, frame 4 gives
            // false for Until and true for While, so both keep waiting; frame 5 gives true and
            // false, and both end.
            return (Time::FrameCount() >= fromFrame) != whileForm;
        };
        return whileForm ? Wait::While(condition) : Wait::Until(condition);
    }
};

TEST_P(WaitConditionTest, TheConditionIsTestedOncePerFrameAndEndsTheWaitInTheFrameItHolds) {
    int checks[2] = {0, 0};
    int ended[2] = {-1, -1};
    FrameScheduler::StartRoutine(RoutineWaiting(Make(checks[0], 5), ended[0]));
    TaskWaiting(Make(checks[1], 5), ended[1]).Forget();

    // Runs past frame 5 on purpose: a condition still tested after its wait has ended would push
    // the count above 6.
    RunFrames(10);

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ended[i], 5) << i;
        EXPECT_EQ(checks[i], 6) << "once when the wait starts, then once in each of frames 1 to 5";
    }
}

TEST_P(WaitConditionTest, AConditionThatAlreadyHoldsCostsNoFrame) {
    int checks = 0;
    int ended = -1;
    RunFrames(3);
    // The condition is tested once as the wait begins and already holds, so the routine finishes
    // inside the start call, still in frame 3.
    FrameScheduler::StartRoutine(RoutineWaiting(Make(checks, 0), ended));
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(checks, 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, WaitConditionTest,
                         ::testing::Values(ConditionCase{"Until", false}, ConditionCase{"While", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

Routine EndOfFrameLoopRoutine(std::vector<int>& frames) {
    for (int i = 0; i < 3; ++i) {
        // From the second turn on, the wait begins at the end of a frame. It has to last until the
        // end of the next one, or all three turns would fall into a single frame.
        co_await Wait::EndOfFrame();
        frames.push_back(Time::FrameCount());
    }
}

Task<> EndOfFrameLoopTask(std::vector<int>& frames) {
    for (int i = 0; i < 3; ++i) {
        co_await Wait::EndOfFrame();
        frames.push_back(Time::FrameCount());
    }
}

Routine WaitWithToken(CancellationToken token, bool catchIt, std::vector<std::string>& journal) {
    try {
        co_await Wait::Seconds(10.0, token);
        journal.push_back("waited");
    } catch (const TaskCanceledException&) {
        // Passing the cancellation on ends the routine here, so "went on" is not written and the
        // journal stays empty.
        if (!catchIt) throw;
        journal.push_back("caught@" + std::to_string(Time::FrameCount()));
    }
    journal.push_back("went on");
}

class WaitTokenTest : public Testing::EngineTest {};

// Three waits share one token: a routine that lets the cancellation through, one that catches it,
// and a task. The cancel comes after frame 5 and reaches them in frame 6. The catching routine
// then runs to its end, so no routine is left running.
TEST_F(WaitTokenTest, ACancelledTokenEndsARoutinesWaitAsItEndsATasks) {
    CancellationSource source;
    std::vector<std::string> quiet;
    std::vector<std::string> catching;
    int taskEnded = -1;
    FrameScheduler::StartRoutine(WaitWithToken(source.Token(), false, quiet));
    FrameScheduler::StartRoutine(WaitWithToken(source.Token(), true, catching));
    TaskWaiting(Wait::Seconds(10.0, source.Token()), taskEnded).Forget();
    RunFrames(5);

    source.Cancel();
    RunFrames(1);

    EXPECT_TRUE(quiet.empty());
    EXPECT_EQ(catching, (std::vector<std::string>{"caught@6", "went on"}));
    EXPECT_EQ(taskEnded, -1) << "the task ended with the cancellation";
    EXPECT_EQ(engine().GetModule<RoutineRunner>().RunningCount(), 0u);
    EXPECT_TRUE(log.Entries().empty()) << "a cancellation is no error";
}

class WaitEndOfFrameTest : public Testing::EngineTest {};

TEST_F(WaitEndOfFrameTest, WaitingForTheEndOfTheFrameInALoopTakesOneFramePerTurn) {
    std::vector<int> routineFrames;
    std::vector<int> taskFrames;
    FrameScheduler::StartRoutine(EndOfFrameLoopRoutine(routineFrames));
    EndOfFrameLoopTask(taskFrames).Forget();

    RunFrames(5);

    // The first wait begins in frame 0, before any frame is run, and ends with frame 1; each later
    // turn adds one frame.
    EXPECT_EQ(routineFrames, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(taskFrames, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace OrcaWorks::Platform
