// A target slot shows when it is taken: lit from the tap that hands it out, through the walk; a base character
// that bursts there before its group is full leaves it flashing as freed, then empty again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SessionTap.h"
#include "commands/GameSession.h"
#include "content/LevelLoader.h"
#include "platform/engine/Engine.h"
#include "slots/SlotTakenMark.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlot.h"
#include "slots/TargetSlotsHandler.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

using Look = Slots::SlotTakenMark::Look;

class SlotTakenMarkTest : public Testing::FrameworkTest {
protected:
    void Start(const std::string& scenario) {
        session = std::make_unique<GameSession>(
            std::vector{Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/tests/app/scenarios/" + scenario).data}, 1);
        session->LoadLevel(0);
        ASSERT_TRUE(session->RunUntilReady());
    }
    // The look of the first group's first slot.
    Look FirstSlot() const {
        const Slots::TargetSlotsHandler* group =
            session->Board()->GetSlotsHandler()->GetTargetSlotsHandlersList().front().Get();
        return group->GetSlots().front()->GetGameObject().GetComponent<Slots::SlotTakenMark>()->CurrentLook();
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !done(); ++frame) session->Tick();
        return done();
    }

    std::unique_ptr<GameSession> session;
};

TEST_F(SlotTakenMarkTest, ABaseCharactersSlotIsTakenThroughItsWalkAndFlashesFreedAsItBursts) {
    Start("stars.json");
    EXPECT_EQ(FirstSlot(), Look::Free);
    TapCell(*session, 0, 0);
    EXPECT_EQ(FirstSlot(), Look::Taken) << "taken while the character still walks to it";
    ASSERT_TRUE(RunUntil([this] { return FirstSlot() != Look::Taken; }, 5.0));
    EXPECT_EQ(FirstSlot(), Look::Freed) << "the burst frees it, and it shows";
    ASSERT_TRUE(RunUntil([this] { return FirstSlot() == Look::Free; }, Slots::SlotTakenMark::FREED_FLASH_TIME + 0.2));
}

TEST_F(SlotTakenMarkTest, ASnakesSlotStaysTakenAsItsFullGroupFliesOff) {
    Start("walk_under_way.json");
    TapCell(*session, 0, 1);
    RunUntil([] { return false; }, 3.0);
    EXPECT_EQ(FirstSlot(), Look::Taken);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
