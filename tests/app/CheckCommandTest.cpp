/*
 * Tests the check command at two levels: the flaw finder on level text written in the test, and
 * the whole command on files through its runner. The command tests pin the exit status as well as
 * the text: 0 when all levels pass, 1 for a flaw, 2 for a file that cannot be parsed or for wrong
 * usage. Broken files are written to the fixture's temporary folder first.
 */
#include "commands/CheckCommand.h"
#include "commands/CommandRunner.h"

#include <gtest/gtest.h>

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
    // The runner expects the command's name as the first word. `args` is a copy, so inserting here
    // leaves the caller's list alone.
    args.insert(args.begin(), name);
    return CommandRunner::Run(args, out, err);
}

using CheckCommandTest = Testing::FrameworkTest;

// Parses the text straight from the string; the file name is only an argument to the parser.
std::vector<std::string> Flaws(const std::string& json) {
    return FindLevelFlaws(
        Content::LevelFileReader::Parse(json, "fixture.json", 5, Content::LevelFileReader::Purpose::Play));
}

// Cells in the messages count from zero with y going up, while board rows count from one at the
// top. In a board of two rows, row 1, cell 2 is therefore [1, 1]; in one of three rows, row 3,
// cell 2 is [1, 0].
TEST(FindLevelFlaws, NamesWhatCanNeverHappen) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<std::string> flaws;
    };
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
    // Compares whole lists, so an extra flaw or a changed order fails too; `what` tells which case
    // it was.
    for (const Case& c : cases) EXPECT_EQ(Flaws(c.json), c.flaws) << c.what;
}

TEST_F(CheckCommandTest, SumsUpEveryShippedLevelInALineAndPasses) {
    std::ostringstream out, err;
    // The operand is a folder here, which the command expands to the levels inside it.
    EXPECT_EQ(RunCommand("check", {TRAILKNOT_SOURCE_DIR "/content/levels"}, out, err), 0) << out.str() << err.str();
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    int count = 0;
    // Each output line has to be a level summary, so the number of lines is the number of levels.
    for (std::string line; std::getline(lines, line); ++count) EXPECT_NE(line.find(", timer "), std::string::npos);
    // A lower bound lets levels be added without touching the test, yet still fails when the
    // folder yields too few.
    EXPECT_GE(count, 24);
}

TEST_F(CheckCommandTest, ABadFileIsLocatedAndFailsTheCheckWhileTheOthersAreStillSummedUp) {
    const std::string bad = (TempDir() / "bad.json").string();
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the command reads it. In the second line, which starts with a space, the `x` is the
    // 15th character, hence `:2:15:` below.
    std::ofstream(bad) << "{\"gridScaleSize\": [1, 1], \"targets\": [0],\n \"board\": [\"0 x\"]}";
    const std::string flawed = (TempDir() / "flawed.json").string();
    std::ofstream(flawed) << R"({"gridScaleSize": [1, 1], "targets": [0], "board": ["0 0i .", ". . 0"]})";
    std::ostringstream out, err;
    // The bad file alone calls for 2 and the flawed one for 1; the higher status wins.
    EXPECT_EQ(RunCommand("check", {bad, flawed, "--solve"}, out, err), 2);
    EXPECT_EQ(err.str(), bad +
                             ":2:15: unknown token 'x' at board row 1, cell 2; expected '.', '#' or a character "
                             "type 0-4\n");
    // The board is three cells wide and two high. Its three characters are all of type 0 and the
    // groups take three, so the counts agree and the ice is what spoils the level.
    EXPECT_NE(out.str().find(flawed + ": 3x2 base, 3 characters (type:count/groups take 0:3/3)"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("solver: no solution"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("ice at [1, 1]"), std::string::npos) << out.str();
}

TEST_F(CheckCommandTest, AFlawOrAnUnprovedLevelFailsTheCheckWithoutABadFile) {
    const std::string flawed = (TempDir() / "flawed.json").string();
    std::ofstream(flawed) << R"({"gridScaleSize": [1, 1], "targets": [0], "board": ["0 0i .", ". . 0"]})";
    std::ostringstream out, err;
    // The same flawed level without a bad file beside it gives 1.
    EXPECT_EQ(RunCommand("check", {flawed}, out, err), 1);
    std::ostringstream usageOut, usageErr;
    EXPECT_EQ(RunCommand("check", {}, usageOut, usageErr), 2);
    // The level would give 1 by itself, so 2 shows that the refused flag decides the status.
    EXPECT_EQ(RunCommand("check", {"--fast", flawed}, usageOut, usageErr), 2);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
