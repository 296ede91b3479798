/*
 * Checks the animator as a store of named values: triggers, bools and floats are set by name and
 * read back. A trigger leaves two traces, a pending flag that can be cleared and a running count
 * that no reset here lowers.
 */
#include "platform/rendering/Animator.h"

#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using AnimatorTest = Testing::EngineTest;

TEST_F(AnimatorTest, TriggersStayPendingUntilResetAndAreCounted) {
    auto* animator = GameObject::Create("character")->AddComponent<Animator>();
    EXPECT_EQ(animator->LastTrigger(), "");

    animator->SetTrigger("run");
    animator->SetTrigger("idle");
    animator->SetTrigger("run");
    EXPECT_EQ(animator->LastTrigger(), "run");
    EXPECT_EQ(animator->GetTriggerCount("run"), 2);
    EXPECT_EQ(animator->GetTriggerCount("idle"), 1);
    EXPECT_EQ(animator->GetTriggerCount("back"), 0);
    // Passing frames do not consume a trigger; it stays pending until it is reset.
    RunFrames(3);
    EXPECT_TRUE(animator->IsTriggerSet("idle"));

    animator->ResetTrigger("idle");
    EXPECT_FALSE(animator->IsTriggerSet("idle"));
    EXPECT_TRUE(animator->IsTriggerSet("run"));
    EXPECT_EQ(animator->GetTriggerCount("idle"), 1);
}

TEST_F(AnimatorTest, ResetValuesReturnsToTheDefaultStateKeepingSpeedAndCounts) {
    auto* animator = GameObject::Create("hand")->AddComponent<Animator>();
    animator->SetTrigger("Hand");
    animator->SetBool("visible", true);
    animator->SetFloat("blend", 0.25f);
    animator->SetSpeed(0.5f);
    EXPECT_TRUE(animator->GetBool("visible"));
    EXPECT_EQ(animator->GetFloat("blend"), 0.25f);

    // Clears the pending triggers, the last trigger's name and the parameters, which then read as
    // false and 0. Speed and trigger counts survive, so counts cover the animator's whole use and
    // not just the time since the last reset.
    animator->ResetValues();

    EXPECT_FALSE(animator->IsTriggerSet("Hand"));
    EXPECT_EQ(animator->LastTrigger(), "");
    EXPECT_FALSE(animator->GetBool("visible"));
    EXPECT_EQ(animator->GetFloat("blend"), 0.0f);
    EXPECT_EQ(animator->Speed(), 0.5f);
    EXPECT_EQ(animator->GetTriggerCount("Hand"), 1);
}

}  // namespace
}  // namespace OrcaWorks::Platform
