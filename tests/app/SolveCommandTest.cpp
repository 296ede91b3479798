#include "commands/CommandRunner.h"
#include "commands/SolveCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "commands/ReplayRunner.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// The command as the executable runs it: through the command table, its flag parser and its runner.
int RunCommand(const std::string& name, std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    args.insert(args.begin(), name);
    return CommandRunner::Run(args, out, err);
}

using SolveCommandTest = Testing::FrameworkTest;

TEST_F(SolveCommandTest, WritesAReplayThatTheReplayRunnerPlaysToAWin) {
    const std::string replayPath = (TempDir() / "ice.replay.json").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunCommand("solve", {TRAILKNOT_SOURCE_DIR "/content/levels/ice.json", "--out", replayPath}, out, err), 0)
        << out.str() << err.str();
    EXPECT_NE(out.str().find("ice: won in 12 taps"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("ice: wrote " + replayPath), std::string::npos) << out.str();

    RestartApplication();  // the command ended its game as a process does
    const Content::ReplayFile replay = Content::ReplayFileReader::Read(replayPath);
    EXPECT_EQ(replay.expect, "won");
    EXPECT_EQ(replay.taps.size(), 12u);
    const Content::LoadedLevel level = Content::LevelLoader::Load(replay.levelPath);
    EXPECT_EQ(ReplayRunner::Run(replay, level.data)["result"], "won");
}

TEST_F(SolveCommandTest, ReportsWhatItProvedWhenThereIsNoWin) {
    const std::string level = (TempDir() / "stuck.json").string();
    std::ofstream(level) << R"({"gridScaleSize": [1, 1], "targets": [1, 0], "slots": {"targetSlots": 1},
                                "board": ["0", "1"]})";
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand("solve", {level}, out, err), 1);
    EXPECT_EQ(out.str(),
              "stuck: no solution: every reachable position examined (1 positions in 0.000 s, 1 dead ends, at most 0 "
              "taps deep), none wins\n");
    std::ostringstream limitOut, limitErr;
    EXPECT_EQ(RunCommand("solve", {TRAILKNOT_SOURCE_DIR "/content/levels/level02.json", "--max-states", "3"}, limitOut,
                         limitErr),
              1);
    EXPECT_NE(limitOut.str().find("gave up after"), std::string::npos) << limitOut.str();
}

TEST_F(SolveCommandTest, RefusesBadArgumentsAndUnusableFiles) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand("solve", {}, out, err), 2);
    EXPECT_EQ(RunCommand("solve", {"a.json", "b.json"}, out, err), 2);
    EXPECT_EQ(RunCommand("solve", {TRAILKNOT_SOURCE_DIR "/content/levels/ice.json", "--max-states", "0"}, out, err), 2);
    EXPECT_EQ(RunCommand("solve", {(TempDir() / "absent.json").string()}, out, err), 2);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
