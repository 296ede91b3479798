// The settings pop-up in the game's own flow: opened from the main menu's settings button, a switch flipped by a
// tap through the real input path, closed by its close button. (That the switch is kept across a restart is
// shown with the save file in tests/ui/SettingsPopUpTest.cpp; replays do not write one.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "platform/log/Log.h"
#include "session/MenuReplay.h"
#include "session/ReplayRunner.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using Content::ReplayTap;
using MenuReplay::Button;
using MenuReplay::Play;
using MenuReplay::Screen;
using nlohmann::json;

class SettingsFlowTest : public Testing::FrameworkTest {
protected:
    static int Count(const json& report, const std::string& window, const std::string& change) {
        int count = 0;
        for (const json& entry : report["windows"]) count += entry["window"] == window && entry.contains(change);
        return count;
    }
};

// The music switch on the default 1080 x 1920 screen (origin lower left).
constexpr float MUSIC_SWITCH_X = 793.0f;
constexpr float MUSIC_SWITCH_Y = 820.0f;

TEST_F(SettingsFlowTest, TheMainMenusSettingsButtonOpensThePopUpWhoseSwitchesTakeTaps) {
    Platform::LogCapture log;
    const json report =
        Play({Button(1.0, "Settings"), Screen(1.6, MUSIC_SWITCH_X, MUSIC_SWITCH_Y), Button(2.0, "Close")}, 3.0);
    EXPECT_EQ(Count(report, "SettingsPopUp", "shown"), 1) << report.dump();
    EXPECT_EQ(Count(report, "SettingsPopUp", "hidden"), 1);
    EXPECT_EQ(report["taps"][2]["outcome"], "pressed") << report["taps"].dump();
    EXPECT_EQ(log.Count("Music sound status changed to: False"), 1) << "the tap on the music switch flipped it";
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
