// The "Quit the level?" pop-up in the game's own flow, from the in-game screen's button, through the real input
// path: it covers the board, staying closes it, quitting fails the level; and the settings pop-up left open when
// a level ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MenuReplay.h"
#include "commands/ReplayRunner.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

using Content::ReplayTap;
using MenuReplay::Button;
using MenuReplay::Cell;
using MenuReplay::Play;
using nlohmann::json;

class PopUpFlowTest : public Testing::FrameworkTest {
protected:
    static std::vector<std::string> Outcomes(const json& report) {
        std::vector<std::string> outcomes;
        for (const json& tap : report["taps"]) outcomes.push_back(tap["outcome"].get<std::string>());
        return outcomes;
    }
    static int Count(const json& report, const std::string& window, const std::string& change) {
        int count = 0;
        for (const json& entry : report["windows"]) count += entry["window"] == window && entry.contains(change);
        return count;
    }
};

TEST_F(PopUpFlowTest, StayingOrATapBesideThePanelClosesThePopUpAndQuittingFailsTheLevel) {
    const json report =
        Play({Button(1.0, "Play"), Cell(2.2, 0, 0), Button(2.5, "QuitLevel"), Button(3.0, "Stay"),
              Button(3.4, "QuitLevel"), Cell(4.0, 1, 0),  // on the pop-up's background: it closes, the character stays
              Button(4.4, "QuitLevel"), Button(5.0, "Quit")},
             6.0);
    EXPECT_EQ(Outcomes(report), (std::vector<std::string>{"pressed", "target", "pressed", "pressed", "pressed",
                                                          "ignored", "pressed", "pressed"}))
        << report.dump();
    EXPECT_EQ(Count(report, "QuitLevelPopUp", "shown"), 3);
    EXPECT_EQ(Count(report, "QuitLevelPopUp", "hidden"), 3);
    EXPECT_EQ(report["result"], "failed");
    EXPECT_EQ(Count(report, "GameFailedWindow", "shown"), 1);
    EXPECT_EQ(report["gamesFailed"], 1);
}

TEST_F(PopUpFlowTest, ThePopUpClosesByItselfWhenTheLevelEndsBehindIt) {
    // The last two moves are under way when the pop-up opens; the won screen follows with no pop-up over it.
    const json report =
        Play({Button(1.0, "Play"), Cell(2.2, 0, 0), Cell(2.25, 1, 0), Cell(2.3, 2, 0), Button(2.35, "QuitLevel")}, 5.0);
    EXPECT_EQ(report["result"], "won") << report.dump();
    EXPECT_EQ(Count(report, "QuitLevelPopUp", "hidden"), Count(report, "QuitLevelPopUp", "shown"));
}

TEST_F(PopUpFlowTest, SettingsLeftOpenCloseWhenTheLevelEndsSoTheEndScreensFirstTapIsItsButtons) {
    const struct {
        const char* what;
        const char* level;
        std::vector<ReplayTap> taps;
        double until;
        const char* screen;
    } cases[] = {
        // The walk that fills the last waiting slot is under way when the pop-up opens (the countdown stands
        // still under a pop-up, so only a move already made can end the level behind it).
        {"failed",
         "stuck.json",
         {Button(1.0, "Play"), Cell(2.2, 0, 0), Button(2.25, "Settings"), Button(4.5, "Retry")},
         5.5,
         "GameFailedWindow"},
        // The last moves are under way when the pop-up opens.
        {"won",
         "one_group.json",
         {Button(1.0, "Play"), Cell(2.2, 0, 0), Cell(2.25, 1, 0), Cell(2.3, 2, 0), Button(2.35, "Settings"),
          Button(4.5, "Next")},
         5.5,
         "GameWonWindow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const json report = Play(c.taps, c.until, c.level);
        RestartApplication();  // each run is a process of its own
        EXPECT_EQ(Count(report, "SettingsPopUp", "shown"), 1) << report.dump();
        EXPECT_EQ(Count(report, "SettingsPopUp", "hidden"), 1);
        EXPECT_EQ(Count(report, c.screen, "shown"), 1);
        EXPECT_EQ(report["taps"].back()["outcome"], "pressed") << "the end screen's button took the tap";
        EXPECT_EQ(Count(report, "LoadingWindow", "shown"), 2) << "and loaded the level behind the curtain";
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
