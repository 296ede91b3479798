/*
 * Plays sequences of tweens at 60 frames a second and checks when their parts and callbacks run,
 * how loops treat them and what a sequence refuses. Each test lays out a timeline first, then runs
 * frames and compares the driven floats or transforms with values worked out by hand. The layout
 * has to come before the first frame, because a sequence that has started takes no more parts.
 * Callbacks made by Mark write to one shared list, so their order can be checked as well as their
 * frames.
 */
#include "platform/tween/TweenSequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class TweenSequenceTest : public Testing::EngineTest {
protected:
    // Both lambdas keep a reference to value, so the caller's variable has to live as long as the
    // tween is played.
    Tween FloatTween(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // A callback that records `name` with the frame it ran in.
    std::function<void()> Mark(const std::string& name) {
        // The name is copied into the callback, since the argument is often a temporary that is
        // gone by the time the callback runs.
        return [this, name] { events.push_back(name + "@" + std::to_string(Time::FrameCount())); };
    }

    std::vector<std::string> events;
};

TEST_F(TweenSequenceTest, PartsAndCallbacksPlayInTimelineOrder) {
    float a = 0, b = 0, c = 0, d = 0;
    TweenSequence sequence = Tweens::CreateSequence();
    // Join starts C together with the last appended part, B, at 0.75. Insert places D by absolute
    // time and leaves the end alone, so the length stays 0.5 + 0.25 + 0.5 = 1.25.
    sequence.InsertCallback(0.0f, Mark("start"))
        .Append(FloatTween(a, 1, 0.5f).OnComplete(Mark("A")))         // 0 .. 0.5
        .AppendCallback(Mark("callback"))                             // 0.5
        .AppendInterval(0.25f)                                        // 0.5 .. 0.75
        .Append(FloatTween(b, 1, 0.5f).OnComplete(Mark("B")))         // 0.75 .. 1.25
        .Join(FloatTween(c, 1, 0.25f).OnComplete(Mark("C")))          // 0.75 .. 1.0
        .Insert(0.1f, FloatTween(d, 1, 0.1f).OnComplete(Mark("D")));  // 0.1 .. 0.2
    sequence.OnComplete(Mark("sequence"));
    EXPECT_FLOAT_EQ(1.25f, sequence.Duration());

    RunFrames(54);  // 0.9 s
    EXPECT_EQ(1.0f, a);
    // At 0.9 s both b and c have played for 0.15 s: 0.15 / 0.5 = 0.3 and 0.15 / 0.25 = 0.6.
    EXPECT_NEAR(0.3f, b, 1e-4f);
    EXPECT_NEAR(0.6f, c, 1e-4f);
    EXPECT_EQ(1.0f, d);
    RunFrames(30);
    // Times turn into frames at 60 a second: D ends at 0.2 s, frame 12, and B at 1.25 s, frame 75.
    // Where two fall in one frame, a part's own completion comes before the callback appended
    // after it and before that of the whole sequence.
    EXPECT_EQ((std::vector<std::string>{"start@1", "D@12", "A@30", "callback@30", "C@60", "B@75", "sequence@75"}),
              events);
    EXPECT_EQ(1.0f, b);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, RestartLoopsRewindEveryPartAndRepeatCallbacks) {
    Transform& mover = GameObject::Create("Mover")->GetTransform();
    float second = 0.0f;
    int callbacks = 0;
    TweenSequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::MoveX(mover, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(FloatTween(second, 1.0f, 0.5f))
        .AppendCallback([&] { ++callbacks; });
    sequence.SetLoops(2, LoopType::Restart);

    RunFrames(60);  // the first cycle has just ended and the second begun
    EXPECT_EQ(1, callbacks);
    // The mover reached 1 in the first cycle, so a value near 0 means the restart has put it back.
    EXPECT_NEAR(0.0f, mover.Position().x, 1e-4f);
    EXPECT_EQ(0.0f, second);
    RunFrames(15);
    // Frame 75 is 0.25 s into the second cycle, half of the mover's 0.5 s.
    EXPECT_NEAR(0.5f, mover.Position().x, 1e-4f);
    EXPECT_EQ(0.0f, second);
    RunFrames(45);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(2, callbacks);
    EXPECT_EQ(1.0f, mover.Position().x);
    EXPECT_EQ(1.0f, second);
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayBackwardsWithoutCallbacks) {
    float first = 0.0f;
    float second = 0.0f;
    int callbacks = 0;
    TweenSequence sequence = Tweens::CreateSequence();
    sequence.Append(FloatTween(first, 1.0f, 0.5f))
        .AppendCallback([&] { ++callbacks; })
        .Append(FloatTween(second, 1.0f, 0.5f));
    sequence.SetLoops(2, LoopType::Yoyo);

    RunFrames(59);
    // One frame before the turn, second is at 29/30, about 0.967, hence the wide tolerance.
    EXPECT_NEAR(1.0f, second, 0.05f);
    RunFrames(31);  // 1.5 s: halfway back
    // After 30 frames backwards second is fully undone, while first is only about to be.
    EXPECT_NEAR(1.0f, first, 1e-4f);
    EXPECT_EQ(0.0f, second);
    RunFrames(15);
    EXPECT_NEAR(0.5f, first, 1e-4f);
    RunFrames(15);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(0.0f, first);
    EXPECT_EQ(0.0f, second);
    // The callback's time at 0.5 s is passed twice, but it runs only on the way forwards.
    EXPECT_EQ(1, callbacks);
}

TEST_F(TweenSequenceTest, SequencesNestAndPartsKeepTheirOwnDelays) {
    float x = 0.0f;
    float y = 0.0f;
    TweenSequence inner = Tweens::CreateSequence();
    // A part's delay counts towards the length: 0.25 + (0.25 + 0.25) = 0.75 for inner, and 1.0 for
    // outer with its leading interval.
    inner.Append(FloatTween(x, 1.0f, 0.25f)).Append(FloatTween(y, 1.0f, 0.25f).SetDelay(0.25f));
    TweenSequence outer = Tweens::CreateSequence();
    outer.AppendInterval(0.25f).Append(inner);
    EXPECT_FLOAT_EQ(1.0f, outer.Duration());

    RunFrames(15);
    // Frame 15 is where the outer interval ends, so inner is just about to begin.
    EXPECT_NEAR(0.0f, x, 1e-4f);
    RunFrames(15);  // 0.5 s
    EXPECT_EQ(1.0f, x);
    RunFrames(15);  // 0.75 s: the second part's delay has just ended
    EXPECT_NEAR(0.0f, y, 1e-4f);
    RunFrames(15);
    EXPECT_EQ(1.0f, y);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, PartsAreControlledByTheirSequenceAndLayoutIsFixedOnceStarted) {
    float early = 0.0f;
    float part = 0.0f;
    const Tween started = FloatTween(early, 1.0f, 1.0f);
    // One frame is enough to make this tween a started one, which a sequence no longer accepts.
    RunFrames(1);

    TweenSequence sequence = Tweens::CreateSequence();
    Tween member = FloatTween(part, 1.0f, 0.5f);
    sequence.Append(started).Append(member);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Only a tween that has not started and is in no sequence can be added to a sequence"));
    // Only member was taken. Had the refused tween been added as well, the length would be 1.5.
    EXPECT_FLOAT_EQ(0.5f, sequence.Duration());
    EXPECT_TRUE(started.IsActive());  // refused, so still a tween of its own

    TweenSequence other = Tweens::CreateSequence();
    // The part already belongs to the first sequence, and the checks below show that it still
    // follows that one.
    other.Append(member);
    member.Kill();
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Kill refused: a tween inside a sequence is controlled by its sequence"));
    RunFrames(10);
    EXPECT_TRUE(member.IsActive());
    EXPECT_TRUE(member.IsPlaying());
    sequence.Pause();
    // Pausing the sequence shows through the part's own handle.
    EXPECT_FALSE(member.IsPlaying());
    sequence.Play();

    log.Clear();
    sequence.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "A sequence that has started, ended or joined another sequence cannot be changed"));
    // Adding the refused interval would have made this 1.5.
    EXPECT_FLOAT_EQ(0.5f, sequence.Duration());
    // With the 10 frames above this makes 30, the part's whole 0.5 s; no frame ran during the
    // pause.
    RunFrames(20);
    EXPECT_TRUE(member.IsComplete());
    EXPECT_EQ(1.0f, part);
}

TEST_F(TweenSequenceTest, APartWhoseTargetIsDestroyedIsSkippedAndTheRestPlays) {
    GameObject* doomed = GameObject::Create("Doomed");
    float after = 0.0f;
    TweenSequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::Move(doomed->GetTransform(), {5, 0, 0}, 0.5f)).Append(FloatTween(after, 1.0f, 0.5f));
    RunFrames(10);
    // The target goes a third of the way through the first part, after 10 of its 30 frames.
    doomed->DestroyImmediate();
    RunFrames(50);
    // Losing one part's target does not kill the sequence: after 60 frames, enough for both parts,
    // it counts as complete.
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_EQ(1.0f, after);
}

}  // namespace
}  // namespace OrcaWorks::Platform
