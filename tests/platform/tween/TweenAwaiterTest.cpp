/*
 * Plays a routine against the half-second tween it waits for and checks both orders of ending.
 * SetUp starts the two together, so the tests differ only in who stops the owner's routines: the
 * routine itself, just after the tween has ended, or the test, while the wait is still on.
 */
#include "platform/tween/TweenAwaiter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/async/RoutineRunner.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

// A routine that waits for a tween itself, without a task in between, then stops every routine of its owner.
Routine AwaitThenStopOwner(Tween tween, Component& owner, std::string& outcome) {
    co_await TweenAwaiter(tween.GetState(), {});
    // The running routine belongs to this owner too, so the write below checks that its locals and
    // references outlive the call.
    owner.StopAllRoutines();
    outcome = "resumed@" + std::to_string(Time::FrameCount());
}

class TweenAwaiterTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = GameObject::Create("Owner")->AddComponent<Component>();
        tween = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.5f);
        owner->StartRoutine(AwaitThenStopOwner(tween, *owner, outcome));
    }

    Component* owner = nullptr;
    Tween tween;
    float value = 0.0f;
    std::string outcome;
};

TEST_F(TweenAwaiterTest, ARoutineGoingOnAfterATweenMayStopItselfSafely) {
    RunFrames(40);
    EXPECT_EQ(outcome, "resumed@30") << "resumed by its runner in the frame the tween ended";
    EXPECT_EQ(engine().GetModule<RoutineRunner>().RunningCount(), 0u);
}

TEST_F(TweenAwaiterTest, ARoutineStoppedWhileWaitingLeavesTheTweenToEndAlone) {
    RunFrames(10);
    owner->StopAllRoutines();
    RunFrames(30);
    EXPECT_FALSE(tween.IsActive());
    // 10 + 30 frames pass the tween's 30, so it reaches its end with nobody waiting.
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(outcome, "");
}

}  // namespace
}  // namespace OrcaWorks::Platform
