// The tap-hand tutorial in the game's own flow: shown a frame after the level is ready, gone at the first touch
// even when that touch lands on a character that cannot move.
#include <gtest/gtest.h>

#include <string>

#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "session/ReplayRunner.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using nlohmann::json;

class TutorialScenarioTest : public Testing::FrameworkTest {
protected:
    static double When(const json& report, const std::string& window, const std::string& change) {
        for (const json& entry : report["windows"])
            if (entry["window"] == window && entry.contains(change)) return entry[change].get<double>();
        return -1.0;
    }
};

TEST_F(TutorialScenarioTest, TheHandHidesAtTheFirstTouchEvenOnABlockedCharacter) {
    const Content::ReplayFile replay =
        Content::ReplayFileReader::Read(TRAILKNOT_SOURCE_DIR "/tests/session/scenarios/no_route.replay.json");
    const json report = ReplayRunner::Run(replay, Content::LevelLoader::Load(replay.levelPath).data);
    ASSERT_EQ(report["taps"][0]["outcome"], "no-route") << report.dump();
    const double shown = When(report, "TapHandTutorial", "shown");
    const double hidden = When(report, "TapHandTutorial", "hidden");
    EXPECT_GT(shown, 0.0);
    EXPECT_LT(shown, 0.1) << "a frame after ready, then its own short sequence";
    EXPECT_GT(hidden, 0.5);
    EXPECT_LT(hidden, 0.6) << "the refused tap at 0.5 s hid it";
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
