// The solver's model of the rules: which positions it finds winnable, which it proves lost, and how it stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "content/LevelFileReader.h"
#include "solver/LevelSolver.h"

namespace OrcaWorks::TrailKnot::Solver {
namespace {

using Content::LevelFile;
using Content::LevelFileReader;
using Outcome = SolverResult::Outcome;

// Fixtures go through the content reader, so each must be a whole level that it accepts, not just
// the part a rule is about.
LevelFile Level(const std::string& json) {
    return LevelFileReader::Parse(json, "fixture.json", 5, LevelFileReader::Purpose::Play);
}

// One rule put as a small level, with the verdict the solver must reach on it. The text is printed
// with a failure, as the loops over the table would not otherwise tell which row it was.
struct Case {
    const char* what;
    const char* json;
    Outcome outcome;
    // Left at 0 and not compared in rows that have no win.
    std::size_t taps;  // for a win
    // The default lets rows leave the pace out. The row that sets 0.2 turns a lost board into a
    // won one: its third tap can come 0.4 seconds after the first, instead of a full second at
    // half-second gaps, while the first walk is still under way.
    double minGap = SolverPace::DEFAULT_MIN_GAP;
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
     R"({"gridScaleSize": [1, 1], "targets": [0, 1], "slots": {"targetSlots": 2}, "tuning": {"runSpeed": 3},
         "board": ["0 1i 0", "# 1 #"]})",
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
    {"the carrier may still leave during the walk that spent the count: the bomb goes off only when a walk ends",
     R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [0, 1], "slots": {"targetSlots": 1},
         "tuning": {"runSpeed": 4}, "board": ["0", "1B1"]})",
     Outcome::Won, 2},
    {"but not once that walk has ended, when it is shorter than the gap between two taps",
     R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [0, 1], "slots": {"targetSlots": 1},
         "tuning": {"runSpeed": 30}, "board": ["0", "1B1"]})",
     Outcome::NoSolution, 0},
    {"the same with base characters going into one group",
     R"({"gridScaleSize": [1, 1], "targets": [0], "slots": {"targetSlots": 2}, "tuning": {"runSpeed": 4},
         "board": ["0", "0B1"]})",
     Outcome::Won, 2},
    {"a snake's walk takes its bomb off the board, defused: later walks do not count",
     R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [1, 0, 0], "slots": {"targetSlots": 1},
         "board": ["1B1", "0", "0"]})",
     Outcome::Won, 3},
    {"a pipe refills the cell in front of it and opens its own cell once empty",
     R"({"gridScaleSize": [1, 1], "targets": [0, 1, 2, 2], "slots": {"targetSlots": 1},
         "pipes": [{"cell": [0, 0], "facing": "up", "queue": [1, 2]}], "board": ["0 #", ". 2"]})",
     Outcome::Won, 4},
    {"a pipe's new character cannot be tapped while it pops in, so the group's first walk ends before it can go",
     R"({"gridScaleSize": [1, 1], "targets": [0], "slots": {"targetSlots": 2}, "tuning": {"runSpeed": 6},
         "pipes": [{"cell": [0, 0], "facing": "up", "queue": [0]}], "board": ["0", "."]})",
     Outcome::NoSolution, 0},
    {"a longer first walk outlasts the pop-in",
     R"({"gridScaleSize": [1, 1], "targets": [0], "slots": {"targetSlots": 2}, "tuning": {"runSpeed": 4},
         "pipes": [{"cell": [0, 0], "facing": "up", "queue": [0]}], "board": ["0", "."]})",
     Outcome::Won, 2},
    {"a base group fills only while all its walks are under way: three short walks half a second apart do not",
     R"({"gridScaleSize": [1, 1], "targets": [0], "slots": {"targetSlots": 3}, "board": ["0 0 0"]})",
     Outcome::NoSolution, 0},
    {"at a quicker pace they do",
     R"({"gridScaleSize": [1, 1], "targets": [0], "slots": {"targetSlots": 3}, "board": ["0 0 0"]})", Outcome::Won, 3,
     0.2},
    {"walks overlap: five walks of a second each end within four seconds",
     R"({"gridScaleSize": [1, 1], "characterKind": "snake", "timer": 4, "targets": [0], "slots": {"targetSlots": 5},
         "tuning": {"runSpeed": 4}, "board": ["0 0 0 0 0"]})",
     Outcome::Won, 5},
};

// Several rows come in pairs that differ in one value, so that a rule is tested from both sides.
// With snakes 0, 1, 2 from the top and groups wanting 2, 1, 0, the first two must wait: two
// waiting slots are then full and the board is lost, while three leave one free, so the 2 fills
// its group and the waiting snakes follow.
TEST(LevelSolverTest, SolvesOrRefutesEachRuleFixture) {
    for (const Case& c : CASES) {
        const LevelFile level = Level(c.json);
        const SolverResult result = LevelSolver(level, {c.minGap}).Solve();
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        if (c.outcome == Outcome::Won) {
            // Each tap sends off one character, and in these fixtures a win needs them all gone,
            // so the number is that of the characters on the board and in the pipes: the first
            // pipe fixture has two on the board and two queued, hence 4.
            EXPECT_EQ(result.taps.size(), c.taps) << c.what;
        }
    }
}

// Checks the taps themselves rather than the verdict: they must keep the gap, be accepted by
// Replay and lead to a won state.
TEST(LevelSolverTest, WinningTapsKeepThePaceAndReplayToAWinInTheModel) {
    for (const Case& c : CASES) {
        if (c.outcome != Outcome::Won) continue;
        const LevelFile level = Level(c.json);
        const LevelSolver solver(level, {c.minGap});
        const SolverResult result = solver.Solve();
        ASSERT_EQ(result.outcome, Outcome::Won) << c.what;
        // Begins at the second tap, as the gap is between neighbours. The 1e-9 keeps rounding in
        // the subtraction from failing a pair set exactly one gap apart.
        for (std::size_t i = 1; i < result.taps.size(); ++i)
            EXPECT_GE(result.taps[i].Seconds() - result.taps[i - 1].Seconds() + 1e-9, c.minGap) << c.what;
        const std::optional<SolverState> end = solver.Replay(result.taps);
        ASSERT_TRUE(end.has_value()) << c.what;
        // The last tap is not yet the win: its walk still has to end, so the state is moved on by
        // 600 of its own time units before it is asked.
        EXPECT_TRUE(solver.IsWon(*solver.AdvanceTo(*end, end->now + 600))) << c.what;
    }
}

// The board is one column with the 0 on top, so the order is forced: the 0 goes first while the
// group wants a 1 and has to wait, then the 1 fills the group's single slot.
TEST(LevelSolverTest, MarksTheTapsThatCompleteAGroup) {
    const LevelFile level = Level(
        R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [1, 0], "slots": {"targetSlots": 1},
            "board": ["0", "1"]})");
    const SolverResult result = LevelSolver(level).Solve();
    ASSERT_EQ(result.taps.size(), 2u);
    EXPECT_FALSE(result.taps[0].intoGroup);  // waits
    EXPECT_FALSE(result.taps[0].completesGroup);
    EXPECT_TRUE(result.taps[1].intoGroup);  // completes its group, and the waiting one walks on to the next
    EXPECT_TRUE(result.taps[1].completesGroup);
}

TEST(LevelSolverTest, GivesUpWithoutClaimingAProofWhenTheBudgetRunsOut) {
    // Picked by position: a row added above it in the table changes the level used here. This one
    // is winnable in 3 taps, so answering NoSolution on a budget of one state would be a false
    // proof.
    const LevelFile level = Level(CASES[4].json);
    long reported = 0;
    const SolverResult result = LevelSolver(level).Solve(1, [&](long states, std::size_t) { reported = states; });
    EXPECT_EQ(result.outcome, Outcome::GaveUp);
    EXPECT_TRUE(result.taps.empty());
    EXPECT_EQ(reported, 0);  // far below the progress interval
}

TEST(LevelSolverTest, ReportsItsProgressByTheClockCountingOnAcrossItsSearches) {
    // Won only at the last moment: the quick searches hand on to the exact one, some thousands of positions in.
    const LevelFile level = Level(
        R"({"gridScaleSize": [1, 1], "characterKind": "snake", "timer": 8, "targets": [2, 1, 0, 2, 1, 0],
            "slots": {"targetSlots": 2, "waiting": 2}, "board": ["0 1 2 . 1", "1 0 0 2 .", "2 0 . 1 2"]})");
    const LevelSolver solver(level);
    std::vector<long> reported;
    // With a zero interval no waiting time holds a report back, so even a short search can give
    // several.
    ProgressReport report([&](long states, std::size_t) { reported.push_back(states); },
                          std::chrono::steady_clock::duration::zero());
    const SolverResult result = solver.SolveFrom(solver.Start(), std::nullopt, LevelSolver::DEFAULT_MAX_STATES, report);
    ASSERT_EQ(result.outcome, Outcome::Won);
    // With a single entry the order check below would pass without showing anything.
    ASSERT_GE(reported.size(), 2u);
    // A count that started again with each search would break the order, as in 3000, 5000, 200.
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    // The last report may come before the search ends, so it can fall short of the total but not
    // exceed it.
    EXPECT_LE(reported.back(), result.states);
    EXPECT_EQ(report.Before(), result.states);  // so that a later search counts on from here
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Solver
