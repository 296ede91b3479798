/*
 * Checks single tweens: when they end, which values they write on the way, and how delays, loops,
 * time scale, killing and lost targets change that. The usual path is to create a tween through
 * Tweens, run frames of 1/60 s, then compare the driven value, the handle's state and sometimes
 * the manager's count. Expected frames follow from duration times 60, and linear easing makes the
 * values between simple fractions. The tweens live in the current TweenManager, which the tests
 * ask for by target or id and empty between cases where a tween would go on.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include "support/VectorExpect.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using Testing::ExpectNear;

class TweenTest : public Testing::EngineTest {
protected:
    Transform& NewTransform(const std::string& name = "Mover") { return GameObject::Create(name)->GetTransform(); }
    // Looked up anew on each call, so it gives the current manager even after the engine has been
    // reset.
    TweenManager& manager() { return TweenManager::Current(); }

    // A float tween of `value` from its current value to `end`, linear so values are easy to predict.
    Tween FloatTween(float& value, float end, float duration) {
        // The lambdas refer to the caller's variable rather than to a copy, so it must not go out
        // of scope while the tween still plays.
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Frames until `tween` ends, counted from now; -1 if it runs longer than `limit` frames.
    int FramesUntilEnd(const Tween& tween, int limit = 400) {
        // Running one frame at a time gives the exact frame of the end, counted from 1. The frames
        // are real ones, so every other active tween moves on as well.
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (!tween.IsActive()) return frame;
        }
        return -1;
    }
};

TEST_F(TweenTest, MoveLandsExactlyOnItsEndInTheFrameItsDurationIsReached) {
    Transform& mover = NewTransform();
    mover.SetPosition({1, 2, 3});
    int updates = 0;
    int completedFrame = 0;
    // OutBack overshoots its end and comes back, so the exact comparison below shows that the last
    // frame writes the end value itself and not a rounded result of the curve.
    Tween move = Tweens::Move(mover, {4.1f, 5.3f, -6.7f}, 1.0f)
                     .SetEase(Ease::OutBack)
                     .OnUpdate([&] { ++updates; })
                     .OnComplete([&] { completedFrame = Time::FrameCount(); });
    RunFrames(59);
    EXPECT_TRUE(move.IsActive());
    EXPECT_NE(Vector3(4.1f, 5.3f, -6.7f), mover.Position());
    RunFrames(1);
    EXPECT_EQ(Vector3(4.1f, 5.3f, -6.7f), mover.Position());
    EXPECT_EQ(60, completedFrame);
    // There is one update for each frame, the last one included, and none in the five frames after
    // the end.
    EXPECT_EQ(60, updates);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(move.IsComplete());
    EXPECT_EQ(0u, manager().ActiveCount());
    RunFrames(5);
    EXPECT_EQ(60, updates);
}

TEST_F(TweenTest, ElapsedTimeCountsFromCreationEvenWhenCreatedInsideTheTweenPhase) {
    std::vector<int> firedFrames;
    Tweens::DelayedCall(0.5f, [&] {
        firedFrames.push_back(Time::FrameCount());
        // This inner call is made while frame 30 is being played. Its 0.5 s are counted from
        // there, so it fires in frame 60 and not one frame late.
        Tweens::DelayedCall(0.5f, [&] { firedFrames.push_back(Time::FrameCount()); });
    });
    RunFrames(5);
    float value = 0.0f;
    // Created between frames, after frame 5; its 15 frames are over long before frame 60.
    const Tween late = FloatTween(value, 1.0f, 0.25f);
    RunFrames(55);
    EXPECT_EQ((std::vector<int>{30, 60}), firedFrames);
    EXPECT_FALSE(late.IsActive());
    EXPECT_EQ(1.0f, value);
}

TEST_F(TweenTest, TimeScaleStretchesGameTimeTweensButNotUnscaledOnes) {
    struct Case {
        const char* name;
        float timeScale;
        bool unscaled;
        int frames;  // -1: never ends
    };
    const Case cases[] = {
        {"game time", 1.0f, false, 60},
        {"half speed doubles", 0.5f, false, 120},
        {"double speed halves", 2.0f, false, 30},
        {"unscaled ignores half speed", 0.5f, true, 60},
        {"unscaled runs at scale 0", 0.0f, true, 60},
        {"game time stands still at scale 0", 0.0f, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        float value = 0.0f;
        const Tween tween = FloatTween(value, 1.0f, 1.0f).SetUnscaledTime(c.unscaled);
        // At half speed a frame adds only 1/120 s, so one second takes 120 frames. At scale 0 the
        // scaled tween gets no time at all and the search gives up with -1 at its limit.
        EXPECT_EQ(c.frames, FramesUntilEnd(tween));
        if (c.frames > 0) {
            EXPECT_EQ(1.0f, value);
        }
        // The tween that stands still is still active here and refers to this round's value, so it
        // has to go before that variable does.
        manager().KillAll();
    }
}

TEST_F(TweenTest, DelayHoldsTheStartUntilItEndsAndTheStartIsReadThen) {
    Transform& mover = NewTransform();
    const Tween move = Tweens::Move(mover, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    RunFrames(10);
    mover.SetPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    RunFrames(20);
    ExpectNear({4, 0, 0}, mover.Position());
    RunFrames(15);
    // The delay ended at frame 30. Half of the 0.5 s move has passed since, so x is 4 + (10 - 4) *
    // 0.5 = 7.
    ExpectNear({7, 0, 0}, mover.Position());
    // Elapsed leaves the delay out: 45 frames have run, but only 15 of them count.
    EXPECT_NEAR(0.25f, move.Elapsed(), 1e-4f);
    EXPECT_EQ(15, FramesUntilEnd(move));
    EXPECT_EQ(Vector3(10, 0, 0), mover.Position());
}

TEST_F(TweenTest, LoopTypesShapeEachCycle) {
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        float atFrame10, atFrame40, atFrame70;  // cycles of 30 frames
        float final;
    };
    // Frames 10, 40 and 70 each lie a third of the way into cycles 0, 1 and 2. Yoyo plays cycle 1
    // backwards, giving 1 - 1/3 = 2/3. Incremental starts each cycle where the last one ended,
    // giving 1 + 1/3 = 4/3 and then 2 + 1/3 = 7/3.
    const Case cases[] = {
        {"restart", LoopType::Restart, 3, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 1.0f},
        {"yoyo odd count ends at the end", LoopType::Yoyo, 3, 1 / 3.0f, 2 / 3.0f, 1 / 3.0f, 1.0f},
        {"yoyo even count ends at the start", LoopType::Yoyo, 4, 1 / 3.0f, 2 / 3.0f, 1 / 3.0f, 0.0f},
        {"incremental", LoopType::Incremental, 3, 1 / 3.0f, 4 / 3.0f, 7 / 3.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        const Tween tween = FloatTween(value, 1.0f, 0.5f).SetLoops(c.loops, c.type);
        RunFrames(10);
        EXPECT_NEAR(c.atFrame10, value, 1e-4f);
        RunFrames(30);
        EXPECT_NEAR(c.atFrame40, value, 1e-4f);
        RunFrames(30);
        EXPECT_NEAR(c.atFrame70, value, 1e-4f);
        // 70 frames have been played, so three loops have 90 - 70 = 20 left and four have 50.
        EXPECT_EQ(c.loops * 30 - 70, FramesUntilEnd(tween));
        EXPECT_EQ(c.final, value);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentCycle) {
    float value = 0.0f;
    int completions = 0;
    Tween pulse = FloatTween(value, 2.0f, 0.2f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // A cycle of 0.2 s takes 12 frames, so 600 frames are exactly 50 cycles and the next one, an
    // even one, runs forwards.
    RunFrames(600);
    EXPECT_TRUE(pulse.IsActive());
    RunFrames(6);  // cycle 50 (forwards) is half done
    // An endless tween has no last cycle to jump to, so the current one is finished: it was
    // heading for 2. The completion callback then runs once, as at a normal end.
    pulse.Complete();
    EXPECT_EQ(2.0f, value);
    EXPECT_EQ(1, completions);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Transform& mover = NewTransform();
    mover.SetPosition({2, 1, 0});
    const Tween move = Tweens::Move(mover, {1, 0, -1}, 0.5f).SetRelative();
    FramesUntilEnd(move);
    // The end is added to the start position: (2, 1, 0) + (1, 0, -1) = (3, 1, -1).
    EXPECT_EQ(Vector3(3, 1, -1), mover.Position());
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    float stopped = 0.0f;
    float finished = 0.0f;
    int stoppedCompletions = 0;
    int finishedCompletions = 0;
    Tween stop = FloatTween(stopped, 1.0f, 1.0f).OnComplete([&] { ++stoppedCompletions; });
    Tween finish = FloatTween(finished, 1.0f, 1.0f).OnComplete([&] { ++finishedCompletions; });
    RunFrames(30);
    // A plain kill leaves the value at the half reached after 30 of 60 frames and skips the
    // completion callback; passing true writes the end value and runs it.
    stop.Kill();
    finish.Kill(true);
    EXPECT_NEAR(0.5f, stopped, 1e-4f);
    EXPECT_EQ(1.0f, finished);
    EXPECT_EQ(0, stoppedCompletions);
    EXPECT_EQ(1, finishedCompletions);
    EXPECT_FALSE(stop.IsActive());
    EXPECT_FALSE(stop.IsComplete());
    EXPECT_TRUE(finish.IsComplete());
    RunFrames(60);
    EXPECT_NEAR(0.5f, stopped, 1e-4f);
    EXPECT_EQ(1, finishedCompletions);
    // Handles of ended tweens stay safe to use.
    stop.SetEase(Ease::InQuad).SetDelay(1.0f).Kill(true);
    EXPECT_EQ(0, stoppedCompletions);
    // A handle made without a tween can be asked too, and answers that nothing is active.
    EXPECT_FALSE(Tween().IsActive());
}

// Adds nothing to Component; the tests need only an object of their own to tie tweens to.
class Owner : public Component {};

TEST_F(TweenTest, ManagerKillsByIdAndByTarget) {
    Transform& a = NewTransform("A");
    Transform& b = NewTransform("B");
    Owner* owner = a.GetGameObject().AddComponent<Owner>();
    float grouped = 0.0f;
    float owned = 0.0f;
    const Tween moveA = Tweens::Move(a, {1, 0, 0}, 1.0f);
    const Tween scaleA = Tweens::Scale(a, 2.0f, 1.0f);
    const Tween moveB = Tweens::Move(b, {5, 0, 0}, 1.0f).SetId("group");
    const Tween groupedTween = FloatTween(grouped, 1.0f, 1.0f).SetId("group");
    const Tween ownedTween = FloatTween(owned, 1.0f, 1.0f).SetTarget(owner);
    RunFrames(1);

    EXPECT_TRUE(manager().IsTweening(&a));
    // The transform tweens are found by the transform they move, without a call to SetTarget. The
    // count covers moveA and scaleA but not the tween tied to owner, though that component sits on
    // the same game object.
    EXPECT_EQ(2, manager().Kill(&a));
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_FALSE(manager().IsTweening(&a));
    EXPECT_TRUE(moveB.IsActive());

    // An id groups tweens whatever they drive, here a transform and a plain float. With true both
    // jump to their ends first.
    EXPECT_EQ(2, manager().Kill("group", true));
    EXPECT_EQ(Vector3(5, 0, 0), b.Position());
    EXPECT_EQ(1.0f, grouped);
    EXPECT_EQ(0, manager().Kill("group"));

    // Keyed by the object, whichever of its types the key is made from.
    const Component* asComponent = owner;
    EXPECT_TRUE(manager().IsTweening(asComponent));
    EXPECT_EQ(1, manager().Kill(static_cast<const Object*>(owner)));
    EXPECT_FALSE(ownedTween.IsActive());
    EXPECT_EQ(0u, manager().ActiveCount());
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
    GameObject* object = GameObject::Create("Doomed");
    Owner* owner = object->AddComponent<Owner>();
    int writes = 0;
    // Neither lambda touches the component, so SetTarget is the only tie between this tween and
    // the object destroyed below.
    Tween owned = Tweens::To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f).SetTarget(owner);
    Tween move = Tweens::Move(object->GetTransform(), {9, 9, 9}, 1.0f);
    Tween turn = Tweens::Rotate(object->GetTransform(), Vector3(0, 90, 0), 1.0f);
    RunFrames(10);
    // One write for each frame proves that the tween was running, without which the unchanged
    // count at the end would mean nothing.
    ASSERT_EQ(10, writes);
    object->DestroyImmediate();
    // Completing cannot touch it either: the tween is killed instead.
    turn.Complete();
    EXPECT_FALSE(turn.IsActive());
    EXPECT_FALSE(turn.IsComplete());
    RunFrames(10);
    EXPECT_EQ(10, writes);
    EXPECT_FALSE(owned.IsActive());
    // An end forced by a lost target counts as a kill, not as a completion.
    EXPECT_FALSE(owned.IsComplete());
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, PausedFramesDoNotCount) {
    float value = 0.0f;
    Tween tween = FloatTween(value, 1.0f, 1.0f);
    RunFrames(30);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    RunFrames(30);
    EXPECT_NEAR(0.5f, value, 1e-4f);
    tween.Play();
    // 30 frames were played before the pause and the 30 paused ones add nothing, so half of the 60
    // is left.
    EXPECT_EQ(30, FramesUntilEnd(tween));
}

TEST_F(TweenTest, RotationsTurnTheShortestWayAndLookAtCanKeepToOneAxis) {
    Transform& turner = NewTransform();
    const Tween rotate = Tweens::Rotate(turner, Vector3(0, 90, 0), 0.5f);
    FramesUntilEnd(rotate);
    // A quarter turn about Y takes the forward direction from +Z to +X.
    ExpectNear(Vector3::Right(), turner.Forward());

    Transform& free = NewTransform("Free");
    Transform& heading = NewTransform("Heading");
    const Tween look = Tweens::LookAt(free, {10, 10, 0}, 0.5f);
    const Tween turn = Tweens::LookAt(heading, {10, 10, 0}, 0.5f, AxisConstraint::Y);
    // Waiting for look is enough, because turn was created in the same frame with the same
    // duration.
    FramesUntilEnd(look);
    ExpectNear(Vector3(1, 1, 0).Normalized(), free.Forward());
    // Held to the Y axis, the heading ignores the target's height: (10, 10, 0) counts as (10, 0,
    // 0), which is straight to the right.
    ExpectNear(Vector3::Right(), heading.Forward());
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheOtherTweensPlayOn) {
    float value = 0.0f;
    Tweens::DelayedCall(0.1f, [] { throw std::runtime_error("boom"); });
    const Tween other = FloatTween(value, 1.0f, 0.2f);
    // The call throws at 0.1 s, frame 6. The other tween needs 12 frames, so it has to get through
    // that frame and six more.
    RunFrames(12);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in a tween callback: boom"));
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(1.0f, value);
}

TEST_F(TweenTest, EngineResetDropsEveryTween) {
    float value = 0.0f;
    const Tween tween = FloatTween(value, 1.0f, 1.0f);
    RunFrames(10);
    Engine::Reset();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(0u, manager().ActiveCount());
    // Taken after the reset, so the frames that follow show whether anything still writes to
    // value.
    const float before = value;
    RunFrames(10);
    EXPECT_EQ(before, value);
}

}  // namespace
}  // namespace OrcaWorks::Platform
