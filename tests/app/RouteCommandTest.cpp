/*
 * Pins down the exact output of the route command: one JSON line per character on success, or
 * status 2 with nothing on the output stream when the input is refused. Each test names a fixture
 * file, runs the command through CommandRunner and compares both the status and the captured text.
 * Messages are compared in full, so a change of wording, column or line ending has to be made here
 * too.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/CommandRunner.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

// The command as the executable runs it: through the command table, its flag parser and its runner.
int RunCommand(const std::string& name, std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    args.insert(args.begin(), name);
    return CommandRunner::Run(args, out, err);
}

// An empty name yields the fixtures directory itself, which the unreadable-file test relies on.
std::string Fixture(const std::string& name) { return std::string(TRAILKNOT_TEST_DIR) + "/fixtures/" + name; }

struct RouteRun {
    int status;
    std::string out;
    std::string err;
};

RouteRun RunRoute(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    // The command has to finish before the streams are read, since their text is copied into the
    // result.
    const int status = RunCommand("route", args, out, err);
    return {status, out.str(), err.str()};
}

// routes.txt, top row first:
//   1..#
//   .#.0
//   0.1.
const std::string ROUTES_WITH_TEN_TURNS =
    "{\"cell\":[0,0],\"route\":null}\n"
    "{\"cell\":[0,2],\"route\":[[0,2]]}\n"
    "{\"cell\":[2,0],\"route\":[[2,0],[2,1],[2,2]]}\n"
    "{\"cell\":[3,1],\"route\":[[3,1],[2,1],[2,2]]}\n";

// Cells are [x, y] with y counted up from the bottom row, and the lines are ordered by x, then y.
// A route ends in the top row, so the character at [0,2] is already there and its route is one
// cell. The one at [0,0] gets null because characters block as walls do: [0,2] and [2,0] are
// occupied and [1,1] is a wall.
TEST(RouteCommandTest, PrintsEveryCharacterInMapOrderWithItsShortestRoute) {
    const RouteRun run = RunRoute({Fixture("routes.txt")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ROUTES_WITH_TEN_TURNS);
    EXPECT_EQ(run.err, "");
}

TEST(RouteCommandTest, LevelFileGivesTheSameRoutesAsItsTextGrid) {
    const RouteRun run = RunRoute({Fixture("level.json")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ROUTES_WITH_TEN_TURNS);
    EXPECT_EQ(run.err, "");
}

// A carriage return must not count as a cell, nor a blank last line as a row. A blank line between
// rows is still refused, as the bad-grid cases show.
TEST(RouteCommandTest, CarriageReturnsAndTrailingBlankLinesReadTheSame) {
    const RouteRun run = RunRoute({Fixture("routes_crlf_trailing_blank.txt")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, ROUTES_WITH_TEN_TURNS);
}

TEST(RouteCommandTest, MaxTurnsLimitsEveryRoute) {
    // With no turns allowed, [2,0] still goes straight up, but [3,1] must go left and then up,
    // which is one turn, so it becomes null.
    const RouteRun straightOnly = RunRoute({Fixture("routes.txt"), "--max-turns", "0"});
    EXPECT_EQ(straightOnly.status, 0);
    EXPECT_EQ(straightOnly.out,
              "{\"cell\":[0,0],\"route\":null}\n"
              "{\"cell\":[0,2],\"route\":[[0,2]]}\n"
              "{\"cell\":[2,0],\"route\":[[2,0],[2,1],[2,2]]}\n"
              "{\"cell\":[3,1],\"route\":null}\n");

    // The staircase needs eleven turns: out of reach by default, found when allowed.
    const std::string staircase = Fixture("staircase_eleven_turns.txt");
    EXPECT_EQ(RunRoute({staircase}).out, "{\"cell\":[0,0],\"route\":null}\n");
    // The route has 13 cells, hence 12 steps, and each step changes direction from the one before,
    // which makes 11 turns. The flag is placed before the file here and after it below, so both
    // orders must work.
    const RouteRun eleven = RunRoute({"--max-turns", "11", staircase});
    EXPECT_EQ(eleven.status, 0);
    EXPECT_EQ(eleven.out,
              "{\"cell\":[0,0],\"route\":[[0,0],[1,0],[1,1],[2,1],[2,2],[3,2],[3,3],[4,3],[4,4],[5,4],[5,5],[6,5],"
              "[6,6]]}\n");
    // 100 is the highest value accepted, and a looser limit must not change the route found.
    EXPECT_EQ(RunRoute({staircase, "--max-turns", "100"}).out, eleven.out);
}

// A board with nobody on it is a valid input, so the empty output comes with status 0.
TEST(RouteCommandTest, BoardWithoutCharactersPrintsNothing) {
    const RouteRun run = RunRoute({Fixture("no_characters.txt")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

struct InputCase {
    const char* fixture;
    const char* message;  // what follows the file name
};

TEST(RouteCommandTest, BadGridIsRefusedWithItsLocation) {
    // Locations are line and column, both counted from 1. A short row is reported just past its
    // last cell (2 cells, column 3) and a long one at its first extra cell (3 allowed, column 4).
    // The level file's location is a position in the JSON text, so the message adds the board row
    // and cell. Level files accept types 0-4, text grids 0-9.
    const std::vector<InputCase> cases = {
        {"short_row.txt", ":2:3: row has 2 cells, the first row has 3"},
        {"long_row.txt", ":2:4: row is longer than the first row (3 cells)"},
        {"unknown_token.txt", ":2:2: unknown cell 'x'; expected '.', '#' or a character type 0-9"},
        {"tab_in_row.txt", ":1:2: unknown cell byte 0x09; expected '.', '#' or a character type 0-9"},
        {"blank_middle_row.txt", ":2:1: row has 0 cells, the first row has 2"},
        {"blank_first_row.txt", ":1:1: the first row is empty"},
        {"blank.txt", ":1:1: the grid has no rows"},
        {"bad_level.json",
         ":5:10: unknown token 'x' at board row 2, cell 3; expected '.', '#' or a character type 0-4"},
    };
    for (const InputCase& c : cases) {
        const RouteRun run = RunRoute({Fixture(c.fixture)});
        EXPECT_EQ(run.status, 2) << c.fixture;
        EXPECT_EQ(run.out, "") << c.fixture;
        EXPECT_EQ(run.err, Fixture(c.fixture) + c.message + "\n");
    }
}

TEST(RouteCommandTest, UnreadableFileIsRefusedByName) {
    // /dev/zero has no end, so the size limit must apply during reading: a command that first read
    // the whole file would not return.
    const std::pair<std::string, std::string> cases[] = {
        {Fixture("missing.txt"), ": cannot read the file: No such file or directory"},
        {Fixture(""), ": is a directory, not a file"},
        {"/dev/zero", ": the file is larger than 1024 KiB"},
    };
    for (const auto& [file, message] : cases) {
        const RouteRun run = RunRoute({file});
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, file + message + "\n");
    }
}

// The mark precedes the first cell or brace, so it has to be skipped before parsing or it would be
// taken for unknown content.
TEST(RouteCommandTest, ByteOrderMarkIsAcceptedInGridsAndLevelFiles) {
    EXPECT_EQ(RunRoute({Fixture("bom_routes.txt")}).out, RunRoute({Fixture("routes.txt")}).out);
    const RouteRun level = RunRoute({Fixture("bom_level.json")});
    EXPECT_EQ(level.status, 0) << level.err;
    EXPECT_EQ(level.out, RunRoute({Fixture("level.json")}).out);
}

struct ArgumentCase {
    std::vector<std::string> args;
    std::string message;
};

TEST(RouteCommandTest, BadArgumentsAreRefusedWithUsage) {
    const std::string file = Fixture("routes.txt");
    // In the second case 3 is consumed as the flag's value and doesn't count as FILE. The values
    // -1 and 101 lie just outside the range, while 3x shows that the whole text must be a number,
    // not just its start. A leading minus is still read as the value, not as another flag.
    const std::vector<ArgumentCase> cases = {
        {{}, "missing FILE"},
        {{"--max-turns", "3"}, "missing FILE"},
        {{file, "--max-turns"}, "--max-turns needs a value"},
        {{file, "--max-turns", "ten"}, "--max-turns takes a whole number from 0 to 100, not 'ten'"},
        {{file, "--max-turns", "-1"}, "--max-turns takes a whole number from 0 to 100, not '-1'"},
        {{file, "--max-turns", "101"}, "--max-turns takes a whole number from 0 to 100, not '101'"},
        {{file, "--max-turns", "3x"}, "--max-turns takes a whole number from 0 to 100, not '3x'"},
        {{file, "--max-turns", ""}, "--max-turns takes a whole number from 0 to 100, not ''"},
        {{file, "--turns", "3"}, "unknown flag '--turns'"},
        {{file, file}, "one FILE only, got '" + file + "' and '" + file + "'"},
    };
    for (const ArgumentCase& c : cases) {
        const RouteRun run = RunRoute(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "trailknot route: " + c.message + "\nusage: trailknot route FILE [--max-turns N]\n");
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
