/*
 * Checks how the two event awaiters, one giving a task and one for use in a routine, turn a sent
 * event into the end of a wait. An awaiter listens from its construction, keeps the latest event,
 * and lets go of its handler when the wait ends with an event, when the data is retrieved or when
 * it is destroyed. The tests follow this through the handler count for LevelLoaded. Frames are run
 * by hand, as a wait that is already pending moves on only when a frame passes.
 */
#include "framework/EventAwaiter.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/EventManager.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/RoutineRunner.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

// The level number tells one sent event from another.
struct LevelLoaded : CustomEvent {
    explicit LevelLoaded(int level) : level(level) {}
    int level;
};

class EventAwaiterTest : public Testing::FrameworkTest {
protected:
    static void SendLoaded(int level) { EventManager::Send(LevelLoaded(level)); }
    static std::size_t Listeners() { return EventManager::HandlerCount<LevelLoaded>(); }
};

TEST_F(EventAwaiterTest, AnEventSentBeforeTheWaitStartedIsReturnedAtOnce) {
    EventAwaiter<LevelLoaded> awaiter;
    SendLoaded(3);
    SendLoaded(4);

    Platform::Task<std::shared_ptr<const LevelLoaded>> wait = awaiter.AwaitPhase();

    ASSERT_TRUE(wait.IsCompleted());
    ASSERT_NE(wait.GetResult(), nullptr);
    EXPECT_EQ(wait.GetResult()->level, 4) << "a later event overwrites an earlier one";
    EXPECT_EQ(Listeners(), 0u);
    // No handler is left by now, so this second wait is answered from the stored event and not
    // from a new one.
    EXPECT_EQ(awaiter.AwaitPhase().GetResult()->level, 4) << "the awaiter serves one wait";
}

TEST_F(EventAwaiterTest, TheWaitEndsInTheFrameAfterTheEventArrived) {
    EventAwaiter<LevelLoaded> awaiter;
    auto wait = awaiter.AwaitPhase();
    RunFrames(3);
    EXPECT_FALSE(wait.IsCompleted());

    SendLoaded(7);
    // The send only stores the event. The handler is still there until the next frame completes
    // the wait.
    EXPECT_EQ(Listeners(), 1u);
    RunFrames(1);

    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.GetResult()->level, 7);
    EXPECT_EQ(Listeners(), 0u);
}

TEST_F(EventAwaiterTest, ACancelledTokenCompletesTheWaitWithNothing) {
    Platform::CancellationSource source;
    // Held by pointer so that the test can destroy the awaiter while the task lives on.
    auto awaiter = std::make_unique<EventAwaiter<LevelLoaded>>();
    auto wait = awaiter->AwaitPhase(source.Token());
    RunFrames(2);

    source.Cancel();
    RunFrames(1);

    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.IsFaulted()) << "cancellation is not an error here";
    EXPECT_EQ(wait.GetResult(), nullptr);
    EXPECT_EQ(Listeners(), 1u) << "the listener stays until the awaiter is discarded";
    awaiter.reset();
    EXPECT_EQ(Listeners(), 0u);
}

TEST_F(EventAwaiterTest, DiscardingAnAwaiterWhileItsWaitIsPendingEndsTheWaitWithNothing) {
    auto awaiter = std::make_unique<EventAwaiter<LevelLoaded>>();
    auto wait = awaiter->AwaitPhase();
    auto routineAwaiter = std::make_unique<EnumerableEventAwaiter<LevelLoaded>>();
    bool routineEnded = false;
    // The routine gets its data as parameters, not captures: the lambda is a temporary that dies
    // with this statement, and captures would die with it while the routine is still suspended.
    Platform::FrameScheduler::StartRoutine(
        [](EnumerableEventAwaiter<LevelLoaded>& waiting, bool& ended) -> Platform::Routine {
            co_await waiting.AwaitPhase();
            // Only ended may be touched here, because the awaiter behind waiting has been
            // destroyed by the time the routine resumes in this test.
            ended = true;
        }(*routineAwaiter, routineEnded));
    RunFrames(2);

    awaiter.reset();
    routineAwaiter.reset();
    EXPECT_EQ(Listeners(), 0u);
    // Sent with nobody listening, so the results below must still be empty.
    SendLoaded(4);
    RunFrames(2);

    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.IsFaulted());
    EXPECT_EQ(wait.GetResult(), nullptr);
    EXPECT_TRUE(routineEnded);
}

Platform::Routine WaitForLevel(EnumerableEventAwaiter<LevelLoaded>& awaiter, int& level, int& frame) {
    co_await awaiter.AwaitPhase();
    frame = Platform::Time::FrameCount();
    const std::shared_ptr<const LevelLoaded> record = awaiter.RetrieveData();
    // -1 marks a wait that ended without an event, distinct from the 0 the caller starts with.
    level = record != nullptr ? record->level : -1;
}

TEST_F(EventAwaiterTest, TheRoutineAwaiterEndsAfterTheEventAndHandsItOver) {
    EnumerableEventAwaiter<LevelLoaded> awaiter;
    int level = 0;
    int frame = 0;
    Platform::FrameScheduler::StartRoutine(WaitForLevel(awaiter, level, frame));
    RunFrames(2);
    EXPECT_EQ(frame, 0);

    SendLoaded(5);
    RunFrames(2);

    EXPECT_EQ(level, 5);
    // Two frames pass before the send, so the routine resumes in frame 3, although a fourth is run
    // as well.
    EXPECT_EQ(frame, 3);
    EXPECT_EQ(Listeners(), 0u);
}

TEST_F(EventAwaiterTest, RetrieveDataBeforeAnyEventGivesNothingAndStopsListening) {
    EnumerableEventAwaiter<LevelLoaded> awaiter;
    EXPECT_EQ(Listeners(), 1u);
    EXPECT_EQ(awaiter.RetrieveData(), nullptr);
    EXPECT_EQ(Listeners(), 0u);
    // Retrieving has ended the listening, so this event is lost to the awaiter.
    SendLoaded(2);
    EXPECT_EQ(awaiter.RetrieveData(), nullptr);
}

}  // namespace
}  // namespace OrcaWorks::Systems
