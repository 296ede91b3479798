// A level that can no longer be won says so at once: when the characters left of a colour are fewer than the slots
// its groups still need, the toast tells "No way to win now" and the restart button stands out, while the level's
// own failure rules still decide when it ends. A level that can still be won tells nothing (and no won replay
// does: tests/app/ScenarioReplaysTest.cpp, ShippedReplaysTest.cpp).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SessionTap.h"
#include "commands/GameSession.h"
#include "content/LevelLoader.h"
#include "flow/GameStateSystem.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "support/EventCount.h"
#include "support/FrameworkTest.h"
#include "ui/DeadEndNotice.h"
#include "ui/NoWayToWinEvent.h"
#include "ui/RestartButton.h"
#include "ui/ToastMessageWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

using DeadEnds = Testing::EventCount<UIs::NoWayToWinEvent>;

class DeadEndNoticeTest : public Testing::FrameworkTest {
protected:
    void Start(const std::string& scenario) {
        const auto level = Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/tests/app/scenarios/" + scenario).data;
        session = std::make_unique<GameSession>(std::vector{level}, 1);
        session->LoadLevel(0);
        ASSERT_TRUE(session->RunUntilReady());
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !done(); ++frame) session->Tick();
        return done();
    }
    static std::string ToastLine() {
        auto* toast = Systems::Orca::GetSystem<UI::WindowSystem>()->Get<UI::ToastMessageWindow>();
        return toast != nullptr && toast->ToastText() != nullptr ? toast->ToastText()->GetText() : "";
    }

    std::unique_ptr<GameSession> session;
};

TEST_F(DeadEndNoticeTest, ABaseCharacterBurstingInAGroupItsColourCanNoLongerFillIsToldAtOnce) {
    Start("stars.json");  // three base characters for one group of three
    const DeadEnds deadEnds;
    TapCell(*session, 0, 0);  // alone: it bursts in the group and frees its slot, and two are left for three
    ASSERT_TRUE(RunUntil([&] { return deadEnds.count > 0; }, 5.0));
    session->Tick();  // the toast window registers as it first runs
    EXPECT_EQ(ToastLine(), UIs::DeadEndNotice::MESSAGE);
    const auto* restart = Platform::Engine::Current().Scenes().FindComponent<UIs::RestartButton>();
    ASSERT_NE(restart, nullptr);
    EXPECT_TRUE(restart->IsHighlighted());
    auto* states = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    EXPECT_TRUE(states->IsGamePlaying()) << "the failure rules are unchanged: the level runs on";
    RunUntil([] { return false; }, 3.0);
    EXPECT_EQ(deadEnds.count, 1) << "told once";
}

struct StillWinnable {
    const char* scenario;
    std::vector<std::pair<int, int>> taps;
};

class DeadEndNoticeCountTest : public DeadEndNoticeTest, public ::testing::WithParamInterface<StillWinnable> {};

TEST_P(DeadEndNoticeCountTest, CharactersStillUnderWayOrWaitingCountAsLeft) {
    Start(GetParam().scenario);
    const DeadEnds deadEnds;
    for (const auto& [x, y] : GetParam().taps) TapCell(*session, x, y);
    RunUntil([] { return false; }, 4.0);
    EXPECT_EQ(deadEnds.count, 0);
}

// Snakes stay in their group; a character in a waiting slot still comes (the level fails by its own rule when the
// slots jam); three taps close together fill the group of base characters before any of them bursts.
INSTANTIATE_TEST_SUITE_P(Scenarios, DeadEndNoticeCountTest,
                         ::testing::Values(StillWinnable{"walk_under_way.json", {{0, 1}}},
                                           StillWinnable{"stuck.json", {{0, 0}}},
                                           StillWinnable{"stars.json", {{0, 0}, {1, 0}, {2, 0}}}));

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
