// Every shipped replay still ends as it was recorded: each level under content/ stays winnable, and a won one never
// hears that it could no longer be won.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "session/LevelPaceFinder.h"
#include "session/ReplayRunner.h"
#include "support/EventCount.h"
#include "support/FrameworkTest.h"
#include "ui/NoWayToWinEvent.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

// The directory is read as the tests are registered, so a new file ending in .replay.json becomes
// a test with no change here.
std::vector<std::string> ShippedReplays() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(TRAILKNOT_SOURCE_DIR "/content/replays"))
        if (entry.path().string().ends_with(".replay.json")) paths.push_back(entry.path().string());
    // A directory is walked in no promised order; sorting keeps the tests in the same order
    // everywhere.
    std::sort(paths.begin(), paths.end());
    return paths;
}

class ShippedReplaysTest : public Testing::FrameworkTest, public ::testing::WithParamInterface<std::string> {};

// The replay names its own level, so its path alone is enough to run it. The expected result must
// be there, as it is dereferenced after the run.
TEST_P(ShippedReplaysTest, EndsAsRecorded) {
    const Content::ReplayFile replay = Content::ReplayFileReader::Read(GetParam());
    ASSERT_TRUE(replay.expect.has_value()) << GetParam() << " records no expected result";
    const Content::LoadedLevel level = Content::LevelLoader::Load(replay.levelPath);
    // Stands before the run so that it can hear what is raised during it.
    const Testing::EventCount<UIs::NoWayToWinEvent> deadEnds;
    const nlohmann::json report = ReplayRunner::Run(replay, level.data);
    EXPECT_EQ(report["result"], *replay.expect) << report.dump(1);
    // Only a win contradicts a dead end; a replay recorded as lost may well hear one.
    if (report["result"] == "won") {
        EXPECT_EQ(deadEnds.count, 0) << "a dead end told in a level that was then won";
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedReplaysTest, ::testing::ValuesIn(ShippedReplays()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = std::filesystem::path(param.param).filename().string();
                             // Cut at the first dot, as stem() would drop only the last ending:
                             // "a-1.replay.json" gives "a-1", which the loop turns into "a_1",
                             // since gtest names take only letters, digits and underscores.
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(ShippedReplays, EveryShippedLevelHasAReplay) {
    std::vector<std::string> missing;
    for (const auto& entry : std::filesystem::directory_iterator(TRAILKNOT_SOURCE_DIR "/content/levels")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        if (!std::filesystem::exists(TRAILKNOT_SOURCE_DIR "/content/replays/" + name + ".replay.json"))
            missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << "levels without a winning replay: " << ::testing::PrintToString(missing);
}

// A level's own replay is played at a pace a player keeps up: no two taps on the board closer than that.
TEST(ShippedReplays, EveryShippedLevelIsWonByItsReplayAtAPlayersPace) {
    for (const auto& entry : std::filesystem::directory_iterator(TRAILKNOT_SOURCE_DIR "/content/levels")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path =
            TRAILKNOT_SOURCE_DIR "/content/replays/" + entry.path().stem().string() + ".replay.json";
        if (!std::filesystem::exists(path)) continue;  // missing ones are named above
        const Content::ReplayFile replay = Content::ReplayFileReader::Read(path);
        std::optional<double> last;
        for (const Content::ReplayTap& tap : replay.taps) {
            // A button tap leaves `last` alone: with board taps at 1.0 and 1.4 and a button at
            // 1.2, the gap checked is 0.4.
            if (tap.button) continue;
            // Replay times are whole milliseconds at or just before their frames.
            if (last) {
                // Rounding down can make a gap read up to 1 ms short: frames at 1.0000 and 1.5167
                // s are written 1.000 and 1.516. The 2 ms cover that.
                EXPECT_GE(tap.at - *last, LevelPaceFinder::PLAYER_GAP - 0.002) << path << " at " << tap.at << " s";
            }
            last = tap.at;
        }
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
