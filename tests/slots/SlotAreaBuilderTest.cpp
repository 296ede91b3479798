/*
 * Builds slot areas from a layout and checks where the slots, their entrance paths and the target
 * groups end up in the world. Build makes the objects under a level, the level data then supplies
 * the target types, and activating the level comes last. A layout lacking either kind of slot must
 * throw and leave the level empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "SlotAreaFixture.h"
#include "content/SlotAreaBuilder.h"
#include "flow/LevelData.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "slots/Slot.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlot.h"
#include "slots/TargetSlotsHandler.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

using Platform::GameObject;
using Platform::Vector3;

using SlotAreaBuilderTest = OrcaWorks::Testing::FrameworkTest;

TEST_F(SlotAreaBuilderTest, RowsAreCentredOnXZeroWithPathsEnteringFromTheBoardsSide) {
    SlotAreaLayout layout;
    layout.waitingSlotCount = 3;
    layout.targetSlotCount = 2;
    layout.waitingRowZ = 4.0f;
    layout.targetRowZ = 8.0f;
    layout.slotSpacing = 1.5f;
    layout.entranceLength = 2.0f;
    layout.targetSlotsHandlersSpace = 6.0f;
    GameObject* level = GameObject::Create("Level");
    // The level stays inactive until its data is set, so the components first become active with
    // their target types already known.
    level->SetActive(false);
    Slots::SlotsHandler* handler = SlotAreaBuilder::Build(*level, layout);
    auto data = std::make_shared<Systems::LevelData>();
    // One target group is made for each type, so two types give two groups.
    data->targetTypes = {1, 3};
    handler->SetLevelData(data);
    level->SetActive(true);

    EXPECT_EQ(&handler->GetGameObject(), level->Find(SlotAreaParts::ROOT));
    ASSERT_EQ(handler->GetSlots().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Centres three slots 1.5 apart on zero: x is -1.5, 0 and 1.5. Each path starts one
        // entrance length before the row, at z = 4 - 2 = 2.
        const float x = 1.5f * static_cast<float>(i - 1);
        Slots::Testing::ExpectPath(handler->GetSlots()[static_cast<std::size_t>(i)]->GetSplinePoints(),
                                   {{x, 0, 2}, {x, 0, 4}});
    }
    ASSERT_EQ(handler->GetTargetSlotsHandlersList().size(), 2u);
    const Slots::TargetSlotsHandler* second = handler->GetTargetSlotsHandlersList()[1].Get();
    // The second group stands one group space along -x, at -6. Its two slots lie half a spacing to
    // either side, at -6.75 and -5.25.
    EXPECT_TRUE(Vector3::Approximately(second->GetTransform().Position(), {-6, 0, 8}));
    ASSERT_EQ(second->GetSlots().size(), 2u);
    Slots::Testing::ExpectPath(second->GetSlots()[0]->GetSplinePoints(), {{-6.75f, 0, 6}, {-6.75f, 0, 8}});
    Slots::Testing::ExpectPath(second->GetSlots()[1]->GetSplinePoints(), {{-5.25f, 0, 6}, {-5.25f, 0, 8}});
    // The second material carries the group's colour, which follows from its target type, here 3.
    const auto* body = second->GetGameObject().Find(SlotAreaParts::BODY)->GetComponent<Platform::MeshRenderer>();
    EXPECT_EQ(body->GetMaterials()[1]->name, "YellowSlot");
}

TEST_F(SlotAreaBuilderTest, AreaWithoutWaitingOrTargetSlotsIsRefusedBeforeAnythingIsMade) {
    // Each pair leaves out one kind of slot and keeps the other valid, so either count alone must
    // cause the refusal.
    for (const auto& [waiting, target] : std::vector<std::pair<int, int>>{{0, 3}, {3, 0}}) {
        SlotAreaLayout layout;
        layout.waitingSlotCount = waiting;
        layout.targetSlotCount = target;
        GameObject* level = GameObject::Create("Level");
        EXPECT_THROW(SlotAreaBuilder::Build(*level, layout), std::invalid_argument) << waiting << " " << target;
        // The throw has to come before the first child is created, or a half-built area would stay
        // on the level.
        EXPECT_TRUE(level->GetChildren().empty());
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
