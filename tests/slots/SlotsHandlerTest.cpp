#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board/Character.h"
#include "board/CharacterMoveEvent.h"
#include "content/CharacterTemplateBuilder.h"
#include "framework/EventManager.h"
#include "platform/objects/GameObject.h"
#include "platform/spline/Spline.h"
#include "slots/Slot.h"
#include "slots/SlotsHandler.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Slots {
namespace {

using Characters::Character;
using Characters::CharacterMoveEvent;
using Characters::CharacterMoveStatus;
using Platform::GameObject;
using Platform::Vector3;

class SlotsHandlerTest : public OrcaWorks::Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        Systems::EventManager::RegisterHandler<CharacterMoveEvent>(this, &SlotsHandlerTest::OnMove);
    }

    // Slots side by side along x, each entered from 2 units in front of it.
    SlotsHandler* MakeHandler(int count) {
        GameObject* area = GameObject::Create("Slots");
        std::vector<Platform::Ref<Slot>> slots;
        for (int i = 0; i < count; ++i) {
            GameObject* object = GameObject::CreateChild("Slot", *area);
            object->GetTransform().SetPosition({static_cast<float>(i), 0.0f, 5.0f});
            slots.emplace_back(object->AddComponent<Slot>(
                Platform::Spline({{0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 0.0f}}, Platform::PathType::Linear)));
        }
        return area->AddComponent<SlotsHandler>(std::move(slots));
    }
    Character* MakeCharacter() {
        return Platform::Instantiate(characters.Build(1))->GetComponent<Character>();
    }
    Slot* SlotAt(const SlotsHandler* handler, int i) { return handler->GetSlots()[static_cast<std::size_t>(i)].Get(); }

    std::optional<Vector3> endedAt;

private:
    void OnMove(const CharacterMoveEvent& e) {
        if (e.GetCharacterMoveStatus() == CharacterMoveStatus::SuccessMoveEnd)
            endedAt = e.GetCharacter()->GetTransform().Position();
    }

    Content::CharacterTemplateBuilder characters;
};

TEST_F(SlotsHandlerTest, EmptySlotIsTheFirstFreeInOrder) {
    SlotsHandler* handler = MakeHandler(3);
    EXPECT_EQ(handler->GetEmptySlot(), SlotAt(handler, 0));
    Character* first = MakeCharacter();
    SlotAt(handler, 0)->SetCharacter(first);
    SlotAt(handler, 2)->SetCharacter(MakeCharacter());
    EXPECT_EQ(handler->GetEmptySlot(), SlotAt(handler, 1));
    SlotAt(handler, 1)->SetCharacter(MakeCharacter());
    EXPECT_EQ(handler->GetEmptySlot(), nullptr);

    first->GetGameObject().Destroy();
    RunFrames(1);
    EXPECT_EQ(handler->GetEmptySlot(), SlotAt(handler, 0));
    EXPECT_EQ(MakeHandler(0)->GetEmptySlot(), nullptr);
}

TEST_F(SlotsHandlerTest, CharacterWalksItsRouteIntoTheFirstFreeSlotWhichFreesWhenItIsGone) {
    SlotsHandler* handler = MakeHandler(2);
    SlotAt(handler, 0)->SetCharacter(MakeCharacter());
    Character* walker = MakeCharacter();

    handler->MovePathAsync(walker, {{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}});
    EXPECT_EQ(SlotAt(handler, 1)->GetCharacter(), walker);
    EXPECT_EQ(walker->GetGameObject().GetParent(), &SlotAt(handler, 1)->GetGameObject());

    RunFrames(60);  // 1 + 2 + 2 world units at 10 per second
    ASSERT_TRUE(endedAt.has_value());
    EXPECT_NEAR(endedAt->x, 1.0f, 1e-4f);
    EXPECT_NEAR(endedAt->z, 5.0f, 1e-4f);
    EXPECT_FALSE(SlotAt(handler, 1)->HasCharacter());  // the base character ends its walk by bursting
    EXPECT_TRUE(SlotAt(handler, 0)->HasCharacter());
}

TEST_F(SlotsHandlerTest, WithoutAFreeSlotNothingMoves) {
    SlotsHandler* handler = MakeHandler(1);
    SlotAt(handler, 0)->SetCharacter(MakeCharacter());
    Character* walker = MakeCharacter();
    handler->MovePathAsync(walker, {{0.0f, 0.0f, 0.0f}});
    RunFrames(30);
    EXPECT_FALSE(endedAt.has_value());
    EXPECT_EQ(walker->GetGameObject().GetParent(), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "No free waiting slot; the character is not sent"));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Slots
