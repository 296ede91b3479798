// The solver's model of the rules: which positions it finds winnable, which it proves lost, and how it stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LevelFileReader.h"
#include "solver/LevelSolver.h"

namespace OrcaWorks::TrailKnot::Solver {
namespace {

using Content::LevelFile;
using Content::LevelFileReader;
using Outcome = SolverResult::Outcome;

LevelFile Level(const std::string& json) {
    return LevelFileReader::Parse(json, "fixture.json", 5, LevelFileReader::Purpose::Play);
}

// One board and the verdict expected for it. Board rows run from the top, digits are colours, and
// "targets" lists the groups in the order they are served. A suffix marks a special cell: 1i is
// ice, 1b a barrel, and 1B3 carries a bomb with a count of 3.
struct Case {
    const char* what;
    const char* json;
    Outcome outcome;
    std::size_t taps;  // for a win
};

// Boards one column wide make the order forced: only the top character can leave.
const Case CASES[] = {
    {"base characters leave in the groups' order",
     R"({"gridScaleSize": [1, 1], "targets": [0, 1], "slots": {"targetSlots": 1}, "board": ["0", "1"]})", Outcome::Won,
     2},
    {"a base character sent to a waiting slot bursts, so a group behind another colour is lost",
     R"({"gridScaleSize": [1, 1], "targets": [1, 0], "slots": {"targetSlots": 1}, "board": ["0", "1"]})",
     Outcome::NoSolution, 0},
    {"a snake waits in a waiting slot for its group",
     R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [1, 0], "slots": {"targetSlots": 1},
         "board": ["0", "1"]})",
     Outcome::Won, 2},
    {"filling the last waiting slot loses",
     R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [2, 1, 0],
         "slots": {"targetSlots": 1, "waiting": 2}, "board": ["0", "1", "2"]})",
     Outcome::NoSolution, 0},
    {"with a slot to spare the same board is won",
     R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [2, 1, 0],
         "slots": {"targetSlots": 1, "waiting": 3}, "board": ["0", "1", "2"]})",
     Outcome::Won, 3},
    {"ice melts only after two neighbours have left",
     R"({"gridScaleSize": [1, 1], "targets": [0, 1], "slots": {"targetSlots": 2}, "board": ["0 1i 0", "# 1 #"]})",
     Outcome::Won, 4},
    {"ice with one neighbour that ever leaves never melts",
     R"({"gridScaleSize": [1, 1], "targets": [0, 1], "slots": {"targetSlots": 1}, "board": ["0 1i"]})",
     Outcome::NoSolution, 0},
    {"a barrel opens when one neighbour has left",
     R"({"gridScaleSize": [1, 1], "targets": [0, 1], "slots": {"targetSlots": 1}, "board": ["0 1b"]})", Outcome::Won,
     2},
    {"a bomb whose count runs out before its carrier can leave goes off",
     R"({"gridScaleSize": [1, 1], "targets": [0, 0, 1], "slots": {"targetSlots": 1}, "board": ["0", "0", "1B2"]})",
     Outcome::NoSolution, 0},
    {"a bomb whose carrier leaves in time does not",
     R"({"gridScaleSize": [1, 1], "targets": [0, 0, 1], "slots": {"targetSlots": 1}, "board": ["0", "0", "1B3"]})",
     Outcome::Won, 3},
    {"a snake carries its bomb into its slot, where it goes on counting",
     R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [1, 0, 0], "slots": {"targetSlots": 1},
         "board": ["1B2", "0", "0"]})",
     Outcome::NoSolution, 0},
    {"so a snake's bomb must outlast every later walk",
     R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [1, 0, 0], "slots": {"targetSlots": 1},
         "board": ["1B3", "0", "0"]})",
     Outcome::Won, 3},
    {"a pipe refills the cell in front of it and opens its own cell once empty",
     R"({"gridScaleSize": [1, 1], "targets": [0, 1, 2, 2], "slots": {"targetSlots": 1},
         "pipes": [{"cell": [0, 0], "facing": "up", "queue": [1, 2]}], "board": ["0 #", ". 2"]})",
     Outcome::Won, 4},
};

// Two pairs of cases differ in one number that tips the verdict. With targets 2, 1, 0 the snakes 0
// and 1 must both wait before 2 can leave: two waiting slots are then full and the game is lost,
// three leave one free. In the bomb board the carrier is the third to leave: a count of 2 runs out
// during the two taps before it, a count of 3 does not.
TEST(LevelSolverTest, SolvesOrRefutesEachRuleFixture) {
    for (const Case& c : CASES) {
        const LevelFile level = Level(c.json);
        const SolverResult result = LevelSolver(level).Solve();
        // EXPECT lets the remaining cases run after a failure, and the streamed text tells which
        // one failed.
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        // Boards that are not won have no tap count to compare; their 0 in the table is never
        // read.
        if (c.outcome == Outcome::Won) {
            EXPECT_EQ(result.taps.size(), c.taps) << c.what;
        }
    }
}

// Walks the returned taps through the solver's own steps, so a claimed win is checked move by
// move: Taps() must offer the cell, Apply() must accept it, and the state at the end must be won.
TEST(LevelSolverTest, WinningTapsReplayToAWinInTheModel) {
    // Index 12 is the pipe board, the last of the table. A case inserted before it would change
    // which board is tested here.
    const LevelFile level = Level(CASES[12].json);
    const LevelSolver solver(level);
    const SolverResult result = solver.Solve();
    ASSERT_EQ(result.outcome, Outcome::Won);
    SolverState state = solver.Start();
    for (const SolverTap& tap : result.taps) {
        const std::vector<Platform::Vector2Int> taps = solver.Taps(state);
        // Asked anew for each state, because a tap can open cells that were closed before it.
        ASSERT_NE(std::find(taps.begin(), taps.end(), tap.cell), taps.end());
        SolverTap made;
        // Apply() describes the move it made in the last argument, to be compared with what the
        // solution said of it.
        auto next = solver.Apply(state, tap.cell, made);
        // Must be an ASSERT: the test has to stop before an empty optional is dereferenced below.
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(made.intoGroup, tap.intoGroup);
        state = *next;
    }
    EXPECT_TRUE(solver.IsWon(state));
}

// Group 1 holds the only target slot while snake 0 is on top. The first tap therefore sends 0 to
// wait, and the second sends 1 straight into its group. The flags describe the tap itself, so the
// first keeps both false although its snake walks on to a group later.
TEST(LevelSolverTest, MarksTheTapsThatCompleteAGroup) {
    const LevelFile level = Level(
        R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [1, 0], "slots": {"targetSlots": 1},
            "board": ["0", "1"]})");
    const SolverResult result = LevelSolver(level).Solve();
    // Stops the test before the indexing below if the solution has another length.
    ASSERT_EQ(result.taps.size(), 2u);
    EXPECT_FALSE(result.taps[0].intoGroup);  // waits
    EXPECT_FALSE(result.taps[0].completesGroup);
    EXPECT_TRUE(result.taps[1].intoGroup);  // completes its group, and the waiting one walks on to the next
    EXPECT_TRUE(result.taps[1].completesGroup);
}

// Uses the board that the table shows is won in three taps. With a budget of 1 the outcome has to
// be GaveUp; NoSolution would be a false proof.
TEST(LevelSolverTest, GivesUpWithoutClaimingAProofWhenTheBudgetRunsOut) {
    const LevelFile level = Level(CASES[4].json);
    // Stays 0 unless the progress callback reports a number of states.
    long reported = 0;
    const SolverResult result = LevelSolver(level).Solve(1, [&](long states, std::size_t) { reported = states; });
    EXPECT_EQ(result.outcome, Outcome::GaveUp);
    EXPECT_TRUE(result.taps.empty());
    EXPECT_EQ(reported, 0);  // far below the progress interval
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Solver
