/*
 * Holds the check command to its exact words and exit status. The flaw finder is called directly
 * on levels parsed from strings; the other tests go through the command runner with level files,
 * most of them written to the fixture's temporary folder, and read two captured streams: reports
 * and warnings on out, a file's parse error on err. The statuses seen here are 0 for a pass, even
 * with a pace warning, 1 for a level that fails, and 2 for an unreadable file or wrong arguments.
 */
#include "commands/CheckCommand.h"
#include "commands/CommandRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/LevelFileReader.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// The command as the executable runs it: through the command table, its flag parser and its runner.
int RunCommand(const std::string& name, std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    // The runner expects the command's name as the first argument; `args` is a copy, so the
    // caller's list stays as it was.
    args.insert(args.begin(), name);
    return CommandRunner::Run(args, out, err);
}

using CheckCommandTest = Testing::FrameworkTest;

// Parses from memory, so no file is needed; a level that does not parse never reaches the flaw
// search.
std::vector<std::string> Flaws(const std::string& json) {
    return FindLevelFlaws(
        Content::LevelFileReader::Parse(json, "fixture.json", 5, Content::LevelFileReader::Purpose::Play));
}

TEST(FindLevelFlaws, NamesWhatCanNeverHappen) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<std::string> flaws;
    };
    // Cells are given as [column, row] from 0 with row 0 at the bottom, while "board row" and
    // "cell" count from 1 at the top left. In the two-row board of the second case, [1, 0] is
    // therefore board row 2, cell 2. The last case has two flaws from one cause: the character at
    // [1, 1] has holes on three sides and the pipe below it, so the pipe is stuck as well.
    const Case cases[] = {
        {"a sound level",
         R"({"gridScaleSize": [1, 1], "targets": [0, 0, 0], "slots": {"targetSlots": 1}, "board": ["0 0 0"]})",
         {}},
        {"a character walled in by holes",
         R"({"gridScaleSize": [1, 1], "targets": [0, 0, 0], "slots": {"targetSlots": 1}, "board": ["0 # 0", "# 0 #"]})",
         {"character at [1, 0] (board row 2, cell 2) can never get a route"}},
        {"ice with a single neighbour that ever holds a character",
         R"({"gridScaleSize": [1, 1], "targets": [0], "board": ["0 0i .", ". . 0"]})",
         {"ice at [1, 1] (board row 1, cell 2) can never melt: 1 of its neighbours ever hold a character, it needs 2"}},
        {"a barrel among empty cells",
         R"({"gridScaleSize": [1, 1], "targets": [0, 0], "slots": {"targetSlots": 1}, "board": ["0 . 0b", ". . ."]})",
         {"barrel at [2, 1] (board row 1, cell 3) can never open: none of its neighbours ever holds a character"}},
        {"a pipe aimed at a character that never leaves",
         R"({"gridScaleSize": [1, 1], "targets": [0, 0, 0, 0], "slots": {"targetSlots": 1}, "pipes": [{"cell": [1, 0], "facing": "up", "queue": [0]}],
             "board": ["0 # 0", "# 0 #", "# . #"]})",
         {"character at [1, 1] (board row 2, cell 2) can never get a route",
          "pipe 1 at [1, 0] (board row 3, cell 2) can never release its queue: the character in front of it can "
          "never leave"}},
    };
    // Whole lists are compared, so an extra flaw, a missing one or another order fails the case.
    for (const Case& c : cases) EXPECT_EQ(Flaws(c.json), c.flaws) << c.what;
}

TEST_F(CheckCommandTest, SumsUpEveryShippedLevelInALineAndPasses) {
    std::ostringstream out, err;
    // The proof of every shipped level is the shipped levels' own test; here only their lines.
    EXPECT_EQ(RunCommand("check", {TRAILKNOT_SOURCE_DIR "/content/levels", "--quick"}, out, err), 0)
        << out.str() << err.str();
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    int count = 0;
    // A warning line has no ", timer " in it, so this also shows that no level printed more than
    // its summary. The count goes up once a line.
    for (std::string line; std::getline(lines, line); ++count) EXPECT_NE(line.find(", timer "), std::string::npos);
    // Keeps the test from passing on an empty or half-read folder; a lower bound lets levels be
    // added without touching it.
    EXPECT_GE(count, 24);
}

// Groups of three base characters on short routes: quick walks fill them only at quick taps, slow walks at a
// player's pace.
std::string IceAtSpeed(int runSpeed) {
    // The speed is spliced in between two raw strings: IceAtSpeed(3) yields "tuning": {"runSpeed":
    // 3}.
    return R"({"gridScaleSize": [1, 1], "timer": 90, "targets": [0, 1, 3, 2], "tuning": {"runSpeed": )" +
           std::to_string(runSpeed) + R"(}, "board": ["0 0 1 3 3", "1i 0 1 2i 2", "2 # 3 # ."]})";
}

TEST_F(CheckCommandTest, GivesTheShortestTapGapOfTheWinningPlanAndWarnsBelowAPlayersPace) {
    struct Case {
        const char* what;
        std::string json;
        std::vector<std::string> flags;
        std::string pace;     // on the level's line, after its time limit
        std::string warning;  // the line below it, empty when none
        int status;
    };
    // Gaps are tried from 0.50 s, or from --min-gap, downwards in steps of 0.05 to 0.10 until one
    // wins. From 0.3 the list of failures is 0.30 and 0.25, and 0.20 wins. The same level passes
    // with a warning by default but gets status 1 under --solve, which judges the first gap alone.
    // The level that is never won gives no timer, and its line shows 120 s.
    const Case cases[] = {
        {"slow walks, won at the first gap", IceAtSpeed(3), {}, "timer 90 s, shortest tap gap 0.50 s\n", "", 0},
        {"quick walks, won only at quicker taps",
         IceAtSpeed(10),
         {},
         "timer 90 s, shortest tap gap 0.20 s\n",
         "warning: won only with taps 0.20 s apart, quicker than the 0.45 s a player keeps; not won at 0.50, 0.45, "
         "0.40, 0.35, 0.30, 0.25 s",
         0},
        {"the steps below a first gap of its own",
         IceAtSpeed(10),
         {"--min-gap", "0.3"},
         "timer 90 s, shortest tap gap 0.20 s\n",
         "warning: won only with taps 0.20 s apart, quicker than the 0.45 s a player keeps; not won at 0.30, 0.25 s",
         0},
        {"never won: the red character is under the blue one that goes last",
         R"({"gridScaleSize": [1, 1], "targets": [1, 0], "slots": {"targetSlots": 1}, "board": ["0", "1"]})",
         {},
         "timer 120 s, no win at any tap gap tried\n",
         "warning: not won at any gap between taps tried (0.50, 0.45, 0.40, 0.35, 0.30, 0.25, 0.20, 0.15, 0.10 s)",
         0},
        {"--solve fails it where the first gap does not win",
         IceAtSpeed(10),
         {"--solve"},
         "timer 90 s, shortest tap gap 0.20 s; solver: no solution at 0.50 s between taps",
         "warning: won only with taps 0.20 s apart, quicker than the 0.45 s a player keeps; not won at 0.50, 0.45, "
         "0.40, 0.35, 0.30, 0.25 s",
         1},
        {"--quick reads only", IceAtSpeed(10), {"--quick"}, "timer 90 s\n", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string level = (TempDir() / "level.json").string();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the command opens it. Each case overwrites the same path.
        std::ofstream(level) << c.json;
        std::vector<std::string> args{level};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        std::ostringstream out, err;
        EXPECT_EQ(RunCommand("check", args, out, err), c.status) << err.str();
        const std::string text = out.str();
        // Most paces end in a line break, which also proves that nothing follows them on the
        // summary line.
        EXPECT_NE(text.find(", " + c.pace), std::string::npos) << text;
        // Without a warning the summary is the only line; with one, the warning must be the last
        // line, indented by two spaces and led by the file's path.
        if (c.warning.empty())
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        else
            EXPECT_TRUE(text.ends_with("\n  " + level + ": " + c.warning + "\n")) << text;
        // All the cases share one test, so the fixture's own set-up does not run between them.
        RestartApplication();
    }
}

TEST_F(CheckCommandTest, ABadFileIsLocatedAndFailsTheCheckWhileTheOthersAreStillSummedUp) {
    const std::string bad = (TempDir() / "bad.json").string();
    std::ofstream(bad) << "{\"gridScaleSize\": [1, 1], \"targets\": [0],\n \"board\": [\"0 x\"]}";
    const std::string flawed = (TempDir() / "flawed.json").string();
    std::ofstream(flawed) << R"({"gridScaleSize": [1, 1], "targets": [0], "board": ["0 0i .", ". . 0"]})";
    std::ostringstream out, err;
    // The unreadable file decides the status: 2, although the flawed level alone would give 1.
    EXPECT_EQ(RunCommand("check", {bad, flawed, "--solve"}, out, err), 2);
    EXPECT_EQ(err.str(), bad +
                             ":2:15: unknown token 'x' at board row 1, cell 2; expected '.', '#' or a character "
                             "type 0-4\n");
    // The second file is still read after the first fails. Its board holds three characters of
    // type 0, the iced one included, and its one target group takes three, hence 0:3/3.
    EXPECT_NE(out.str().find(flawed + ": 3x2 base, 3 characters (type:count/groups take 0:3/3)"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("solver: no solution"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("ice at [1, 1]"), std::string::npos) << out.str();
}

TEST_F(CheckCommandTest, AFlawOrAnUnprovedLevelFailsTheCheckWithoutABadFile) {
    const std::string flawed = (TempDir() / "flawed.json").string();
    std::ofstream(flawed) << R"({"gridScaleSize": [1, 1], "targets": [0], "board": ["0 0i .", ". . 0"]})";
    std::ostringstream out, err;
    // A level that is merely not won passes with a warning, so the 1 here comes from the ice that
    // can never melt.
    EXPECT_EQ(RunCommand("check", {flawed}, out, err), 1);
    std::ostringstream usageOut, usageErr;
    EXPECT_EQ(RunCommand("check", {}, usageOut, usageErr), 2);
    // 2 rather than 1: the unknown flag counts before the flaw in the level.
    EXPECT_EQ(RunCommand("check", {"--fast", flawed}, usageOut, usageErr), 2);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
