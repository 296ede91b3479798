/*
 * Checks one target group on its own: how it hands out slots, what its type does to its look and
 * when it reports completion. Full and complete are two different states here. A group is full
 * once its last free slot has been handed out, even with nobody in it, and complete once it is
 * full and the walks added to it have ended. The tests hand out or occupy slots, add walks they
 * can end at will, and tick frames to see whether the completion counter moves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/Character.h"
#include "platform/async/Wait.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "slots/TargetSlot.h"
#include "slots/TargetSlotsHandler.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Slots {
namespace {

using Characters::Character;
using Platform::GameObject;

// A walk into the group that ends once `done` is set, or as cancelled with `token`.
Platform::Task<void> WalkUntil(std::shared_ptr<bool> done, Platform::CancellationToken token = {}) {
    // The coroutine and its condition hold their own references to the flag, so the wait stays
    // valid even when the caller passed a temporary.
    auto arrived = Platform::Wait::Until([done] { return *done; }, token);
    co_await arrived;
}

class TargetSlotsHandlerTest : public OrcaWorks::Testing::FrameworkTest {
protected:
    // May be called more than once in a test: `body` then points to the group made last, while
    // `completions` adds up the completions of all of them.
    TargetSlotsHandler* MakeGroup(int capacity) {
        GameObject* root = GameObject::Create("Group");
        TargetSlotsHandlerParts parts;
        body = GameObject::CreateChild("Body", *root)->AddComponent<Platform::MeshRenderer>();
        // A type repaints the second entry, so two are needed. Both start as the same material,
        // which makes a change to either visible.
        body->SetMaterials({frame, frame});
        parts.meshRenderer = body;
        for (int i = 0; i < capacity; ++i)
            parts.slots.emplace_back(GameObject::CreateChild("TargetSlot", *root)->AddComponent<TargetSlot>());
        TargetSlotsHandler* group = root->AddComponent<TargetSlotsHandler>(std::move(parts));
        group->OnComplete().Add([this] { ++completions; });
        return group;
    }
    static Character* MakeCharacter(int type) {
        auto* character = GameObject::Create("Character")->AddComponent<Character>();
        character->SetType(type);
        return character;
    }
    static TargetSlot* SlotOf(const TargetSlotsHandler* group, int i) {
        return group->GetSlots()[static_cast<std::size_t>(i)].Get();
    }
    // Every slot taken without being handed out.
    static void Occupy(TargetSlotsHandler* group) {
        // Setting the character directly bypasses GetEmptySlot, so the group has no free slot left
        // and still does not count as full.
        for (const auto& slot : group->GetSlots()) slot->SetCharacter(MakeCharacter(group->CharacterType()));
    }

    std::shared_ptr<Platform::Material> frame = std::make_shared<Platform::Material>();
    Platform::MeshRenderer* body = nullptr;
    int completions = 0;
};

TEST_F(TargetSlotsHandlerTest, HandsOutItsSlotsInOrderToItsTypeWhileReadyAndIsFullFromTheLast) {
    TargetSlotsHandler* group = MakeGroup(3);
    group->SetType(2);
    // Starting from a real slot instead of null shows that a refusal overwrites the argument.
    TargetSlot* slot = SlotOf(group, 0);
    EXPECT_FALSE(group->IsReadyForCharacter(MakeCharacter(2), slot)) << "not ready";
    EXPECT_EQ(slot, nullptr);
    group->SetIsReady(true);
    EXPECT_FALSE(group->IsReadyForCharacter(MakeCharacter(1), slot)) << "another type";
    EXPECT_EQ(slot, nullptr);

    for (int i = 0; i < 3; ++i) {
        Character* character = MakeCharacter(2);
        ASSERT_TRUE(group->IsReadyForCharacter(character, slot));
        EXPECT_EQ(slot, SlotOf(group, i));
        EXPECT_EQ(group->IsFull(), i == 2) << "full once the last slot is handed out, before anyone arrives";
        // The request only hands the slot out; occupying it is up to the caller.
        slot->SetCharacter(character);
    }
    EXPECT_FALSE(group->IsReadyForCharacter(MakeCharacter(2), slot)) << "full";
    EXPECT_EQ(slot, nullptr);
}

TEST_F(TargetSlotsHandlerTest, TakenSlotsAreSkippedAndADestroyedOccupantsSlotIsHandedOutAgain) {
    TargetSlotsHandler* group = MakeGroup(3);
    Occupy(group);
    EXPECT_EQ(group->GetEmptySlot(), nullptr);
    EXPECT_FALSE(group->IsFull()) << "nothing was handed out";

    SlotOf(group, 0)->GetCharacter()->GetGameObject().Destroy();
    SlotOf(group, 2)->GetCharacter()->GetGameObject().Destroy();
    // Handing out slot 0 leaves slot 2 free, so the group is not full yet. It becomes full when
    // slot 2 is handed out below.
    EXPECT_EQ(group->GetEmptySlot(), SlotOf(group, 0));
    EXPECT_FALSE(group->IsFull());
    SlotOf(group, 0)->SetCharacter(MakeCharacter(0));
    EXPECT_EQ(group->GetEmptySlot(), SlotOf(group, 2));
    EXPECT_TRUE(group->IsFull());
}

TEST_F(TargetSlotsHandlerTest, TypePaintsTheSecondMaterialOfTheBody) {
    TargetSlotsHandler* group = MakeGroup(1);
    group->SetType(3);
    EXPECT_EQ(group->CharacterType(), 3);
    ASSERT_EQ(body->GetMaterials().size(), 2u);
    EXPECT_EQ(body->GetMaterials()[0], frame);
    EXPECT_EQ(body->GetMaterials()[1]->name, "YellowSlot");

    // There is no material for type 9, so the look set for type 3 has to survive.
    group->SetType(9);
    EXPECT_EQ(body->GetMaterials()[1]->name, "YellowSlot");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "Character type 9 has no target slot material; the group's look is unchanged"));
}

TEST_F(TargetSlotsHandlerTest, CompletesOnceWhenFullAndEveryWalkIntoItHasEnded) {
    TargetSlotsHandler* group = MakeGroup(2);
    auto firstArrived = std::make_shared<bool>(false);
    auto secondArrived = std::make_shared<bool>(false);
    // This walk ends while the group still has room, so its end must not complete the group.
    group->AddTask(WalkUntil(firstArrived));
    *firstArrived = true;
    RunFrames(5);
    EXPECT_EQ(completions, 0) << "not full";

    for (int i = 0; i < 2; ++i) group->GetEmptySlot()->SetCharacter(MakeCharacter(0));
    ASSERT_TRUE(group->IsFull());
    // No frame passes between filling the group and adding this walk, so the group is not ticked
    // while full with no walk pending.
    group->AddTask(WalkUntil(secondArrived));
    RunFrames(5);
    EXPECT_EQ(completions, 0) << "a walk is under way";
    *secondArrived = true;
    RunFrames(1);
    EXPECT_EQ(completions, 1);
    RunFrames(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TargetSlotsHandlerTest, CancelledWalkOrDestroyedGroupNeverCompletes) {
    TargetSlotsHandler* cancelled = MakeGroup(1);
    Platform::CancellationSource levelEnd;
    // The flag is never set, so only the token can end this walk, and a cancelled walk must not
    // count as an arrival.
    cancelled->AddTask(WalkUntil(std::make_shared<bool>(false), levelEnd.Token()));
    // The returned slot is not needed: handing out the only one makes the group full, so just the
    // walk stands between it and completion.
    cancelled->GetEmptySlot();
    levelEnd.Cancel();

    TargetSlotsHandler* destroyed = MakeGroup(1);
    auto arrived = std::make_shared<bool>(false);
    destroyed->AddTask(WalkUntil(arrived));
    destroyed->GetEmptySlot();
    // Two frames get the walk going before its group is destroyed. The flag is set a frame after
    // that, when no group is left to complete.
    RunFrames(2);
    destroyed->GetGameObject().Destroy();
    RunFrames(1);
    *arrived = true;
    RunFrames(10);
    EXPECT_EQ(completions, 0);
}

TEST_F(TargetSlotsHandlerTest, DisablingStopsTheTweensTaggedWithTheGroup) {
    TargetSlotsHandler* group = MakeGroup(1);
    Platform::Tweens::MoveX(group->GetTransform(), 10.0f, 1.0f).SetTarget(group);
    RunFrames(30);
    group->GetGameObject().SetActive(false);
    const float stoppedAt = group->GetTransform().Position().x;
    EXPECT_FALSE(Platform::TweenManager::Current().IsTweening(group));
    // The move lasts 60 frames and was stopped after 30. Another 60 would be enough to finish it,
    // so an unchanged x shows that nothing drives it any more.
    RunFrames(60);
    EXPECT_EQ(group->GetTransform().Position().x, stoppedAt);
    EXPECT_LT(stoppedAt, 10.0f);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Slots
