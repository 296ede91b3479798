// The whole flow as a player meets it, driven by replays that start at the main menu and tap the screens'
// buttons by name through the real input path: the opening screen, the menu, the curtain over each level change,
// the in-game overlay and the won screen whose button loads the next level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/MenuReplay.h"
#include "commands/GameSession.h"
#include "commands/ReplayRunner.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "support/FrameworkTest.h"
#include "ui/GameOpenLoading.h"
#include "ui/MainMenuWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

using Content::ReplayTap;
using MenuReplay::Button;
using MenuReplay::Cell;
using MenuReplay::Play;
using nlohmann::json;

// The helpers read the JSON report that Play returns: "windows" holds the times windows were shown
// and hidden, "states" the times game states were entered, "taps" an outcome for each tap.
// LoggedAnError looks at the fixture's log instead, since errors are not taken from the report.
class MenuFlowTest : public Testing::FrameworkTest {
protected:
    // When the window was first shown (or hidden) at or after `from`; -1 when it was not.
    static double When(const json& report, const std::string& window, const std::string& change, double from = 0.0) {
        // Entries are scanned in report order and the first match wins, so a later showing of the
        // same window is reached by passing an earlier event's time as `from`. The contains check
        // must come before the lookup: reading a missing key of a const json is undefined.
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
    // Matches by substring and counts only entries of level Error, so a warning with the same text
    // does not make it true.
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
    // Outcomes stand in the order of the taps. The button taps at 0.2 and 1.1 are "blocked", while
    // the cell tapped at 1.6 under the curtain is "ignored"; the three cells from 2.2 on are each
    // a "target".
    EXPECT_EQ(Outcomes(report), (std::vector<std::string>{"blocked", "pressed", "blocked", "ignored", "target",
                                                          "target", "target", "pressed"}));
    const double menu = When(report, "MainMenuWindow", "shown");
    const double curtainUp = When(report, "LoadingWindow", "shown");
    const double menuGone = When(report, "MainMenuWindow", "hidden");
    const double curtainDown = When(report, "LoadingWindow", "hidden");
    const std::vector<double> ready = StateTimes(report, "GameReadyState");
    // One ready state for the first level and one for the level loaded by "Next". This has to be
    // an ASSERT, because ready[0] and ready[1] are indexed below.
    ASSERT_EQ(ready.size(), 2u) << report.dump();
    // When gives -1 for a window that never appeared, so zero or more means the menu was shown at
    // some time.
    EXPECT_GE(menu, 0.0);
    EXPECT_GT(curtainUp, 1.0);
    EXPECT_LT(curtainUp, ready[0]) << "the level is swapped behind the curtain";
    // The menu may go only after the curtain is up, otherwise the player would see the change.
    EXPECT_GT(menuGone, curtainUp);
    EXPECT_GT(curtainDown, ready[0]);
    EXPECT_GT(When(report, "GamePlayWindow", "shown"), 2.2) << "the overlay comes with the first move";

    // The time of the win separates the two curtains: searching from `won` skips the one raised
    // just after 1.0 and finds the one raised by the "Next" tap at 4.5.
    const double won = When(report, "GameWonWindow", "shown");
    EXPECT_GT(won, 2.4);
    EXPECT_GT(When(report, "LoadingWindow", "shown", won), 4.5);
    EXPECT_GT(ready[1], When(report, "LoadingWindow", "shown", won));
    // The won screen may start to go at most 0.1 s before the next level is ready. A screen that
    // never hid gives -1 and fails here too, as ready[1] is past 4.5.
    EXPECT_GT(When(report, "GameWonWindow", "hidden"), ready[1] - 0.1);
    EXPECT_EQ(report["gamesWon"], 1);
    EXPECT_EQ(report["currentLevelNumber"], 2);
    EXPECT_FALSE(LoggedAnError());
}

TEST_F(MenuFlowTest, RestartingWhileWalksRunReloadsTheLevelWhichCanThenBeWon) {
    // The restart at 2.3 comes 0.1 s after the first move and 0.05 s after the second. Cells (0,
    // 0) and (1, 0) are then tapped again, and they can be targets a second time only if the
    // reload put their characters back.
    const json report = Play({Button(1.0, "Play"), Cell(2.2, 0, 0), Cell(2.25, 1, 0), Button(2.3, "Restart"),
                              Cell(3.6, 0, 0), Cell(3.7, 1, 0), Cell(3.8, 2, 0)},
                             6.0);
    EXPECT_EQ(Outcomes(report),
              (std::vector<std::string>{"pressed", "target", "target", "pressed", "target", "target", "target"}));
    // The first load and the restart each reach the ready state once.
    EXPECT_EQ(StateTimes(report, "GameReadyState").size(), 2u);
    EXPECT_EQ(report["result"], "won");
    EXPECT_EQ(report["gamesWon"], 1);
    EXPECT_FALSE(LoggedAnError());
}

TEST_F(MenuFlowTest, PlayStartedInTheFrameARestartedLevelIsReadyKeepsTheInGameScreen) {
    // The restart hides the in-game screen; a move in the frame the level is ready shows it again before the
    // hiding has ended.
    const std::vector<ReplayTap> restart{Button(1.0, "Play"), Cell(2.2, 0, 0), Button(2.5, "Restart")};
    // The first run only measures when the restarted level becomes ready. The second repeats the
    // same taps and adds one aimed at that moment, which relies on equal taps giving equal times.
    const std::vector<double> ready = StateTimes(Play(restart, 4.0), "GameReadyState");
    // The second replay needs a fresh application. The measured times are already copied into
    // `ready`, so they outlive it.
    RestartApplication();
    ASSERT_EQ(ready.size(), 2u);
    std::vector<ReplayTap> taps = restart;
    taps.push_back(Cell(ready[1] - 0.01, 0, 0));  // handled in the ready frame
    const json report = Play(taps, 5.0);
    ASSERT_EQ(Outcomes(report).back(), "target") << report.dump();
    const std::vector<double> playing = StateTimes(report, "GamePlayingState");
    ASSERT_EQ(playing.size(), 2u);
    // Play must begin within 0.02 s of the level being ready; a larger gap would mean the tap
    // missed the frame this test is about.
    EXPECT_LT(playing[1] - ready[1], 0.02);
    const double hidden = When(report, "GamePlayWindow", "hidden");
    // Two results pass: the screen was never hidden (-1), or it was shown again at or after the
    // hiding. If it was hidden at 2.6 and not shown again, the second search gives -1, which is
    // below 2.6, and the check fails.
    EXPECT_TRUE(hidden < 0.0 || When(report, "GamePlayWindow", "shown", hidden) >= hidden)
        << "the in-game screen is up while the level is played: " << report.dump();
}

TEST_F(MenuFlowTest, ABrokenWindowTemplateIsReportedWhereItIsWrongAndTheGameStillStarts) {
    // The content is copied so that one template can be broken without touching the source tree.
    const std::filesystem::path content = TempDir() / "content";
    std::filesystem::copy(TRAILKNOT_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
    std::ofstream(content / "windows" / "main_menu.json")
        << "{\"window\": \"MainMenuWindow\",\n \"root\": {\"nmae\": 1}}";
    // Eleven entries make the indexes 0 to 10 exist. They can be null because the test stays at
    // the menu and no level is started.
    GameSession session(std::vector<std::shared_ptr<Systems::LevelData>>(11, nullptr), 1, GameSession::Start::MainMenu,
                        content);
    // One second of engine time lets the start-up run, including the end of the opening screen
    // that is checked below.
    Platform::Engine::Current().RunSeconds(1.0);
    EXPECT_TRUE(LoggedAnError("main_menu.json:2:11: unknown field 'nmae'"));
    // The broken file is reported twice: once where the parsing failed, and once where the window
    // was asked for and had no template.
    EXPECT_TRUE(LoggedAnError("MainMenuWindow window template can't be found"));
    auto* windows = Systems::Orca::GetSystem<UI::WindowSystem>();
    EXPECT_EQ(windows->Get<UIs::MainMenuWindow>(), nullptr);
    EXPECT_EQ(Platform::Engine::Current().Scenes().FindComponent<UI::GameOpenLoading>(), nullptr)
        << "the opening screen still ends";
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
