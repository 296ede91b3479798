/*
 * Checks what a coroutine waiting for a tween experiences: normal completion, or a cancellation
 * exception when the tween is killed, its target destroyed, its token cancelled or the engine
 * reset. A small helper coroutine turns either ending into a result and a frame number, which the
 * tests compare after running a set number of frames. The frame matters as much as the result,
 * since some endings reach the waiting code only on a later frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

struct Outcome {
    std::string result = "waiting";
    int frame = -1;
};

// The tween and token are taken by value, so the suspended coroutine keeps its own copies. The
// outcome is a reference and has to outlive the wait.
Task<void> AwaitTween(Tween tween, CancellationToken token, Outcome& outcome) {
    try {
        co_await tween.AwaitCompletion(token);
        outcome.result = "completed";
    } catch (const TaskCanceledException&) {
        outcome.result = "cancelled";
    }
    // Both endings reach this line, so the frame is the one in which the waiting code resumed.
    outcome.frame = Time::FrameCount();
}

class TweenAwaitTest : public Testing::EngineTest {
protected:
    // The callbacks write to the fixture's value. As the ease is linear, a one-second tween from 0
    // stands at 20/60 = 1/3 after 20 frames.
    Tween FloatTween(float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration)
            .SetEase(Ease::Linear);
    }
    float value = 0.0f;
};

// Does nothing itself; it gives a tween a target that can be destroyed.
class Owner : public Component {};

TEST_F(TweenAwaitTest, TheAwaiterSeesHowTheTweenEnded) {
    struct Case {
        const char* name;
        // Acts on the tween (and its cancellation source) after 20 frames.
        std::function<void(Tween&, CancellationSource&)> act;
        const char* result;
        int frame;
        float value;  // at the end
    };
    // Acting after frame 20 stops the tween at once, but the awaiter resumes during frame 21. A
    // plain kill therefore leaves the value at 1/3, while completing sets it to 1.
    const Case cases[] = {
        {"runs to its end", [](Tween&, CancellationSource&) {}, "completed", 60, 1.0f},
        {"killed", [](Tween& t, CancellationSource&) { t.Kill(); }, "cancelled", 21, 1.0f / 3.0f},
        {"killed with completion", [](Tween& t, CancellationSource&) { t.Kill(true); }, "completed", 21, 1.0f},
        {"completed", [](Tween& t, CancellationSource&) { t.Complete(); }, "completed", 21, 1.0f},
        {"killed through the manager", [](Tween&, CancellationSource&) { TweenManager::Current().Kill("walk"); },
         "cancelled", 21, 1.0f / 3.0f},
        {"token cancelled", [](Tween&, CancellationSource& s) { s.Cancel(); }, "cancelled", 21, 1.0f / 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Expected frames are absolute, so the frame count has to start again from zero for each
        // case.
        Engine::Reset();
        value = 0.0f;
        CancellationSource source;
        Tween tween = FloatTween(1.0f).SetId("walk");
        Outcome outcome;
        AwaitTween(tween, source.Token(), outcome).Forget();
        RunFrames(20);
        EXPECT_EQ("waiting", outcome.result);
        c.act(tween, source);
        // Frame 60 marks the one case that is left to run, the only tween still active here.
        EXPECT_EQ(c.frame != 60, !tween.IsActive());  // every ending takes effect at once
        RunFrames(60);
        EXPECT_EQ(c.result, outcome.result);
        EXPECT_EQ(c.frame, outcome.frame);
        EXPECT_NEAR(c.value, value, 1e-4f);
    }
}

TEST_F(TweenAwaitTest, AnAlreadyCancelledTokenKillsTheTweenAtOnce) {
    CancellationSource source;
    source.Cancel();
    const Tween tween = FloatTween(1.0f);
    Outcome outcome;
    AwaitTween(tween, source.Token(), outcome).Forget();
    // No frame has been run, so the exception must arrive within the call that started the wait.
    EXPECT_EQ("cancelled", outcome.result);
    EXPECT_EQ(0, outcome.frame);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenAwaitTest, ADestroyedTargetCancelsTheWait) {
    GameObject* object = GameObject::Create("Owner");
    const Tween tween = FloatTween(1.0f).SetTarget(object->AddComponent<Owner>());
    Outcome outcome;
    AwaitTween(tween, {}, outcome).Forget();
    RunFrames(10);
    // Destroyed after frame 10; the wait ends in the second frame after that, 10 + 2 = 12.
    object->Destroy();
    RunFrames(2);
    EXPECT_EQ("cancelled", outcome.result);
    EXPECT_EQ(12, outcome.frame);
}

TEST_F(TweenAwaitTest, APartOfASequenceCompletesWithItsSequence) {
    TweenSequence sequence = Tweens::CreateSequence();
    const Tween part = FloatTween(0.5f);
    // The part's own motion lasts 30 frames, but the interval stretches the sequence to 60, and
    // the part's awaiter is released only then.
    sequence.Append(part).AppendInterval(0.5f);
    Outcome partOutcome;
    Outcome cancelledOutcome;
    CancellationSource source;
    // Two separate waits on one part, of which only the second can be cancelled through the token.
    AwaitTween(part, {}, partOutcome).Forget();
    AwaitTween(part, source.Token(), cancelledOutcome).Forget();
    RunFrames(10);
    // Cancelling a wait for a part ends only that wait; the sequence plays on.
    source.Cancel();
    RunFrames(1);
    EXPECT_EQ("cancelled", cancelledOutcome.result);
    EXPECT_TRUE(sequence.IsActive());
    // 10 + 1 + 49 = 60 frames, the full second of the sequence.
    RunFrames(49);
    EXPECT_EQ("completed", partOutcome.result);
    EXPECT_EQ(60, partOutcome.frame);
}

TEST_F(TweenAwaitTest, AnAwaiterCanStartTheNextTweenAndAwaitIt) {
    Outcome outcome;
    float second = 0.0f;
    // The coroutine reaches its captures through this lambda object, so it is kept in a named
    // variable that lives until the chain has finished.
    auto chain = [&]() -> Task<void> {
        co_await FloatTween(0.5f).AwaitCompletion();
        // Made as soon as the first wait ends at frame 30. Finishing at frame 60 shows that no
        // frame is lost between the two tweens.
        const Tween next = Tweens::To([&] { return second; }, [&](float v) { second = v; }, 2.0f, 0.5f);
        co_await next.AwaitCompletion();
        outcome.result = "completed";
        outcome.frame = Time::FrameCount();
    };
    chain().Forget();
    RunFrames(70);
    EXPECT_EQ("completed", outcome.result);
    EXPECT_EQ(60, outcome.frame);
    EXPECT_EQ(2.0f, second);
}

TEST_F(TweenAwaitTest, EngineShutdownCancelsEveryWait) {
    Outcome outcome;
    AwaitTween(FloatTween(5.0f), {}, outcome).Forget();
    RunFrames(3);
    // The reset itself must end the wait, as no frame follows it before the check.
    Engine::Reset();
    EXPECT_EQ("cancelled", outcome.result);
}

}  // namespace
}  // namespace OrcaWorks::Platform
