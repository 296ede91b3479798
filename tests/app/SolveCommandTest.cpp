/*
 * Runs the solve command with whole argument lists and checks its exit status, its printed report
 * and the replay file it writes. Status 0 means a win was found, 1 that the search ended without
 * one, and 2 that the arguments or the level file were refused. A written replay is read back and
 * judged by its taps or by playing it to the end.
 */
#include "commands/CommandRunner.h"
#include "commands/SolveCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "session/ReplayRunner.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// The command as the executable runs it: through the command table, its flag parser and its runner.
int RunCommand(const std::string& name, std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    // The runner expects the command's name as the first argument, ahead of the command's own
    // ones.
    args.insert(args.begin(), name);
    return CommandRunner::Run(args, out, err);
}

using SolveCommandTest = Testing::FrameworkTest;

TEST_F(SolveCommandTest, WritesAReplayThatTheReplayRunnerPlaysToAWin) {
    const std::string replayPath = (TempDir() / "ice.replay.json").string();
    std::ostringstream out, err;
    ASSERT_EQ(
        RunCommand("solve", {TRAILKNOT_SOURCE_DIR "/content/levels/ice.json", "--out", replayPath, "--min-gap", "0.2"},
                   out, err),
        0)
        << out.str() << err.str();
    EXPECT_NE(out.str().find("ice: won in 12 taps"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("ice: wrote " + replayPath), std::string::npos) << out.str();

    RestartApplication();  // the command ended its game as a process does
    const Content::ReplayFile replay = Content::ReplayFileReader::Read(replayPath);
    EXPECT_EQ(replay.expect, "won");
    EXPECT_EQ(replay.taps.size(), 12u);
    // The level is loaded through the path stored in the replay, so a wrong path in the file fails
    // here as well.
    const Content::LoadedLevel level = Content::LevelLoader::Load(replay.levelPath);
    EXPECT_EQ(Session::ReplayRunner::Run(replay, level.data)["result"], "won");
}

TEST_F(SolveCommandTest, ReportsWhatItProvedWhenThereIsNoWin) {
    const std::string level = (TempDir() / "stuck.json").string();
    // A board of two cells is small enough to search to the end, which is what lets the command
    // claim a proof.
    std::ofstream(level) << R"({"gridScaleSize": [1, 1], "targets": [1, 0], "slots": {"targetSlots": 1},
                                "board": ["0", "1"]})";
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand("solve", {level}, out, err), 1);
    // A result of 0 from rfind with start 0 means the report begins with this text; the count of
    // positions after the bracket is left unchecked.
    EXPECT_EQ(out.str().rfind("stuck: no solution at 0.50 s between taps: every reachable position examined (", 0), 0u)
        << out.str();
    EXPECT_NE(out.str().find("none wins\n"), std::string::npos) << out.str();
    std::ostringstream limitOut, limitErr;
    // Three states are too few to finish the search, so the report says it gave up instead of
    // claiming no solution, though the status is 1 in both cases.
    EXPECT_EQ(RunCommand("solve", {TRAILKNOT_SOURCE_DIR "/content/levels/level02.json", "--max-states", "3"}, limitOut,
                         limitErr),
              1);
    EXPECT_NE(limitOut.str().find("gave up after"), std::string::npos) << limitOut.str();
}

TEST_F(SolveCommandTest, HoldsThePlanToTheGapBetweenTaps) {
    // Quick walks on short routes: its groups of three base characters fill only while three walks of well under
    // a second are under way at once.
    const std::string level = (TempDir() / "ice.json").string();
    std::ofstream(level)
        << R"({"gridScaleSize": [1, 1], "timer": 90, "targets": [0, 1, 3, 2], "tuning": {"runSpeed": 10},
                                "board": ["0 0 1 3 3", "1i 0 1 2i 2", "2 # 3 # ."]})";
    // Without --min-gap the command plans with 0.50 s between taps, as its message shows. The same
    // level is then tried at 0.3 s, still without a win, and at 0.2 s, which wins, so the gap
    // alone decides the result.
    std::ostringstream slowOut, err;
    EXPECT_EQ(RunCommand("solve", {level}, slowOut, err), 1);
    EXPECT_NE(slowOut.str().find("ice: no solution at 0.50 s between taps"), std::string::npos) << slowOut.str();
    RestartApplication();
    const std::string replayPath = (TempDir() / "ice.replay.json").string();
    std::ostringstream quickOut;
    ASSERT_EQ(RunCommand("solve", {level, "--min-gap", "0.3", "--out", replayPath}, quickOut, err), 1)
        << quickOut.str();
    RestartApplication();
    std::ostringstream quickerOut;
    ASSERT_EQ(RunCommand("solve", {level, "--min-gap", "0.2", "--out", replayPath}, quickerOut, err), 0)
        << quickerOut.str();
    const Content::ReplayFile replay = Content::ReplayFileReader::Read(replayPath);
    // Each tap is compared with the one before it, and the slack of 0.002 accepts gaps down to
    // 0.198 s. The message counts taps from one.
    for (std::size_t i = 1; i < replay.taps.size(); ++i)
        EXPECT_GE(replay.taps[i].at - replay.taps[i - 1].at, 0.2 - 0.002) << "tap " << i + 1;
}

TEST_F(SolveCommandTest, RefusesBadArgumentsAndUnusableFiles) {
    std::ostringstream out, err;
    // In order: no level, two levels, a limit of zero states, a file that does not exist, a
    // negative gap and a gap that is not a number.
    EXPECT_EQ(RunCommand("solve", {}, out, err), 2);
    EXPECT_EQ(RunCommand("solve", {"a.json", "b.json"}, out, err), 2);
    EXPECT_EQ(RunCommand("solve", {TRAILKNOT_SOURCE_DIR "/content/levels/ice.json", "--max-states", "0"}, out, err), 2);
    EXPECT_EQ(RunCommand("solve", {(TempDir() / "absent.json").string()}, out, err), 2);
    EXPECT_EQ(RunCommand("solve", {TRAILKNOT_SOURCE_DIR "/content/levels/ice.json", "--min-gap", "-1"}, out, err), 2);
    EXPECT_EQ(RunCommand("solve", {TRAILKNOT_SOURCE_DIR "/content/levels/ice.json", "--min-gap", "soon"}, out, err), 2);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
