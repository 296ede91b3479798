// The whole flow as a player meets it, driven by replays that start at the main menu and tap the screens'
// buttons by name through the real input path: the opening screen, the menu, the curtain over each level change,
// the in-game overlay and the won screen whose button loads the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "session/GameSession.h"
#include "session/MenuReplay.h"
#include "session/ReplayRunner.h"
#include "session/SessionTap.h"
#include "support/FrameworkTest.h"
#include "ui/GameOpenLoading.h"
#include "ui/MainMenuWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using Content::ReplayTap;
using MenuReplay::Button;
using MenuReplay::Cell;
using MenuReplay::Play;
using nlohmann::json;

class MenuFlowTest : public Testing::FrameworkTest {
protected:
    // When the window was first shown (or hidden) at or after `from`; -1 when it was not.
    static double When(const json& report, const std::string& window, const std::string& change, double from = 0.0) {
        for (const json& entry : report["windows"])
            if (entry["window"] == window && entry.contains(change) && entry[change].get<double>() >= from)
                return entry[change].get<double>();
        return -1.0;
    }
    static std::vector<double> StateTimes(const json& report, const std::string& state) {
        std::vector<double> times;
        for (const json& entry : report["states"])
            if (entry["state"] == state) times.push_back(entry["at"].get<double>());
        return times;
    }
    static std::vector<std::string> Outcomes(const json& report) {
        std::vector<std::string> outcomes;
        for (const json& tap : report["taps"]) outcomes.push_back(tap["outcome"].get<std::string>());
        return outcomes;
    }
    bool LoggedAnError(const std::string& containing = "") const {
        for (const auto& entry : log.Entries())
            if (entry.level == Platform::LogLevel::Error && entry.message.find(containing) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(MenuFlowTest, PlayFromTheMenuRaisesTheCurtainOverTheLevelAndTheWonScreensButtonLoadsTheNext) {
    const json report = Play({Button(0.2, "Play"),                       // the opening screen still covers the menu
                              Button(1.0, "Play"), Button(1.1, "Play"),  // the curtain takes the second tap
                              Cell(1.6, 0, 0),                           // the curtain is still up
                              Cell(2.2, 0, 0), Cell(2.3, 1, 0), Cell(2.4, 2, 0), Button(4.5, "Next")},
                             6.5);
    EXPECT_EQ(Outcomes(report), (std::vector<std::string>{"blocked", "pressed", "blocked", "ignored", "target",
                                                          "target", "target", "pressed"}));
    const double menu = When(report, "MainMenuWindow", "shown");
    const double curtainUp = When(report, "LoadingWindow", "shown");
    const double menuGone = When(report, "MainMenuWindow", "hidden");
    const double curtainDown = When(report, "LoadingWindow", "hidden");
    const std::vector<double> ready = StateTimes(report, "GameReadyState");
    ASSERT_EQ(ready.size(), 2u) << report.dump();
    EXPECT_GE(menu, 0.0);
    EXPECT_GT(curtainUp, 1.0);
    EXPECT_LT(curtainUp, ready[0]) << "the level is swapped behind the curtain";
    EXPECT_GT(menuGone, curtainUp);
    EXPECT_GT(curtainDown, ready[0]);
    EXPECT_GT(When(report, "GamePlayWindow", "shown"), 2.2) << "the overlay comes with the first move";

    const double won = When(report, "GameWonWindow", "shown");
    EXPECT_GT(won, 2.4);
    EXPECT_GT(When(report, "LoadingWindow", "shown", won), 4.5);
    EXPECT_GT(ready[1], When(report, "LoadingWindow", "shown", won));
    EXPECT_GT(When(report, "GameWonWindow", "hidden"), ready[1] - 0.1);
    EXPECT_EQ(report["gamesWon"], 1);
    EXPECT_EQ(report["currentLevelNumber"], 2);
    EXPECT_FALSE(LoggedAnError());
}

TEST_F(MenuFlowTest, RestartingWhileWalksRunReloadsTheLevelWhichCanThenBeWon) {
    const json report = Play({Button(1.0, "Play"), Cell(2.2, 0, 0), Cell(2.25, 1, 0), Button(2.3, "Restart"),
                              Cell(3.6, 0, 0), Cell(3.7, 1, 0), Cell(3.8, 2, 0)},
                             6.0);
    EXPECT_EQ(Outcomes(report),
              (std::vector<std::string>{"pressed", "target", "target", "pressed", "target", "target", "target"}));
    EXPECT_EQ(StateTimes(report, "GameReadyState").size(), 2u);
    EXPECT_EQ(report["result"], "won");
    EXPECT_EQ(report["gamesWon"], 1);
    EXPECT_FALSE(LoggedAnError());
}

// A result is decided some time before it is applied: the slots' half a second before the won or failed screen,
// a bomb's a second. A restart pressed in between does nothing (the result's screen follows); one pressed before
// it reloads the level and no result lands on the new one. Either way the level on the board and the level
// numbers never part.
TEST_F(MenuFlowTest, ARestartPressedOnceTheResultIsDecidedDoesNothingAndOnePressedBeforeItLeavesNoResult) {
    struct Case {
        const char* scenario;
        std::vector<ReplayTap> moves;
        const char* endState;
        double decidedBefore;  // seconds from the decision to the end state
        int won, failed, levelNumber;
    };
    const std::vector<Case> cases{
        {"one_group.json", {Cell(2.2, 0, 0), Cell(2.3, 1, 0), Cell(2.4, 2, 0)}, "GameWonState", 0.5, 1, 0, 2},
        {"stuck.json", {Cell(2.2, 0, 0)}, "GameFailedState", 0.5, 0, 1, 1},
        {"bomb.json",
         {Cell(2.0, 0, 0), Cell(4.0, 1, 0), Cell(6.0, 2, 0), Cell(7.0, 3, 0)},
         "GameFailedState",
         1.0,
         0,
         1,
         1},
    };
    constexpr double UNTIL = 11.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        std::vector<ReplayTap> taps{Button(1.0, "Play")};
        taps.insert(taps.end(), c.moves.begin(), c.moves.end());
        const auto withRestartAt = [&](double at) {
            std::vector<ReplayTap> all = taps;
            all.push_back(Button(at, "Restart"));
            std::stable_sort(all.begin(), all.end(),
                             [](const ReplayTap& a, const ReplayTap& b) { return a.at < b.at; });
            RestartApplication();
            return Play(all, UNTIL, c.scenario);
        };
        // Where the result lands without a restart.
        RestartApplication();
        const json undisturbed = Play(taps, UNTIL, c.scenario);
        const std::vector<double> ends = StateTimes(undisturbed, c.endState);
        ASSERT_EQ(ends.size(), 1u) << undisturbed.dump();
        const double decided = ends[0] - c.decidedBefore;
        for (const double at : {decided + 0.1, ends[0] - 0.1}) {
            SCOPED_TRACE(at);
            const json report = withRestartAt(at);
            EXPECT_EQ(StateTimes(report, "GameReadyState").size(), 1u) << "no second load: " << report.dump();
            EXPECT_EQ(StateTimes(report, c.endState), ends);
            EXPECT_EQ(report["gamesWon"], c.won);
            EXPECT_EQ(report["gamesFailed"], c.failed);
            EXPECT_EQ(report["currentLevelNumber"], c.levelNumber);
        }
        const json restarted = withRestartAt(decided - 0.1);
        EXPECT_EQ(StateTimes(restarted, "GameReadyState").size(), 2u) << restarted.dump();
        EXPECT_TRUE(StateTimes(restarted, c.endState).empty()) << restarted.dump();
        EXPECT_EQ(restarted["gamesWon"], 0);
        EXPECT_EQ(restarted["gamesFailed"], 0);
        EXPECT_EQ(restarted["currentLevelNumber"], 1);
    }
}

TEST_F(MenuFlowTest, PlayStartedInTheFrameARestartedLevelIsReadyKeepsTheInGameScreen) {
    // The restart hides the in-game screen; a move in the frame the level is ready shows it again before the
    // hiding has ended.
    const std::vector<ReplayTap> restart{Button(1.0, "Play"), Cell(2.2, 0, 0), Button(2.5, "Restart")};
    const std::vector<double> ready = StateTimes(Play(restart, 4.0), "GameReadyState");
    RestartApplication();
    ASSERT_EQ(ready.size(), 2u);
    std::vector<ReplayTap> taps = restart;
    taps.push_back(Cell(ready[1] - 0.01, 0, 0));  // handled in the ready frame
    const json report = Play(taps, 5.0);
    ASSERT_EQ(Outcomes(report).back(), "target") << report.dump();
    const std::vector<double> playing = StateTimes(report, "GamePlayingState");
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_LT(playing[1] - ready[1], 0.02);
    const double hidden = When(report, "GamePlayWindow", "hidden");
    EXPECT_TRUE(hidden < 0.0 || When(report, "GamePlayWindow", "shown", hidden) >= hidden)
        << "the in-game screen is up while the level is played: " << report.dump();
}

// Without a main menu nothing would start the level: it starts at once, as a game without a menu starts, and
// plays to the won screen.
TEST_F(MenuFlowTest, ABrokenMainMenuTemplateIsReportedOnceWhereItIsWrongAndTheLevelStartsWithoutIt) {
    const std::filesystem::path content = TempDir() / "content";
    std::filesystem::copy(TRAILKNOT_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
    std::ofstream(content / "windows" / "main_menu.json")
        << "{\"window\": \"MainMenuWindow\",\n \"root\": {\"nmae\": 1}}";
    const auto level = Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/one_group.json").data;
    GameSession session(std::vector<std::shared_ptr<Systems::LevelData>>(11, level), 1, GameSession::Start::MainMenu,
                        content);
    ASSERT_TRUE(session.RunUntilReady()) << "the level loads without the menu";
    auto* windows = Systems::Orca::GetSystem<UI::WindowSystem>();
    EXPECT_EQ(windows->Get<UIs::MainMenuWindow>(), nullptr);
    Platform::Engine::Current().RunSeconds(1.0);
    EXPECT_EQ(Platform::Engine::Current().Scenes().FindComponent<UI::GameOpenLoading>(), nullptr)
        << "the opening screen still ends";
    for (int x = 0; x < 3; ++x) TapCell(session, x, 0);
    Platform::Engine::Current().RunSeconds(3.0);
    EXPECT_TRUE(session.IsWon());
    int templateErrors = 0;
    for (const auto& entry : log.Entries())
        templateErrors += entry.level == Platform::LogLevel::Error &&
                          entry.message.find("MainMenuWindow window template can't be found") != std::string::npos;
    EXPECT_EQ(templateErrors, 1);
    EXPECT_TRUE(LoggedAnError("main_menu.json:2:11: unknown field 'nmae'"));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
