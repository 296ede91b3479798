// The packed keys of a level's positions: alike exactly where two positions play on alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/LevelFileReader.h"
#include "solver/LevelSolver.h"
#include "solver/PositionKeys.h"

namespace OrcaWorks::TrailKnot::Solver {
namespace {

// Ice, a barrel, a bomb and a pipe whose spawn cell starts with a character: every kind of cell the keys tell
// apart.
// Cells by index (column * 3 + row, the bottom row 0): 2 holds a 0, 4 the pipe's spawn cell, 5 the ice.
Content::LevelFile Level() {
    // The ice stands in column 1 of the top row, row 2, hence index 1 * 3 + 2 = 5; the spawn cell
    // above the pipe is 1 * 3 + 1 = 4.
    return Content::LevelFileReader::Parse(
        R"({"gridScaleSize": [1, 1], "characterKind": "snake", "targets": [0, 1, 2],
        "slots": {"targetSlots": 3, "waiting": 3},
        "pipes": [{"cell": [1, 0], "facing": "up", "queue": [1, 2]}],
        "board": ["0 1i 2", "0b 2 0B5", ". . 1"]})",
        "fixture.json", 5, Content::LevelFileReader::Purpose::Play);
}

// One change to the base position and whether the key should stay the same, once with the times
// written in and once without.
struct Case {
    const char* what;
    std::function<void(SolverState&)> change;
    bool sameWithTimes;
    bool sameWithoutTimes;
};

TEST(PositionKeysTest, TellApartWhatPlaysOnDifferentlyAndNothingElse) {
    const Content::LevelFile level = Level();
    const LevelSolver solver(level);
    const PositionKeys keys(level);
    SolverState base = solver.Start();
    base.now = 100;
    base.lastTap = 90;
    base.walks.push_back({130, 1, 0, false, true});
    base.readyAt = 40;
    // At 100, with the last tap at 90, the gap of 30 has 20 left and the walk ending at 130 has 30
    // left; the group has been ready since 40. The timing cases below shift these remainders.
    const int gap = 30;
    const Case cases[] = {
        {"a character leaves", [](SolverState& s) { s.types[2] = SolverState::EMPTY; }, false, false},
        {"ice cracks", [](SolverState& s) { s.covers[5] = SolverState::CRACKED_ICE; }, false, false},
        {"the pipe refills its spawn cell with another type", [](SolverState& s) { s.types[4] = 1; }, false, false},
        {"a waiting slot is taken", [](SolverState& s) { s.waiting[1] = 0; }, false, false},
        {"a walk ends later", [](SolverState& s) { s.walks[0].end = 131; }, false, true},
        {"a second walk is under way",
         [](SolverState& s) {
             s.walks.push_back({140, 2, 1, false, true});
         },
         false, false},
        {"the group took a character", [](SolverState& s) { s.held = 1; }, false, false},
        {"a bomb counted a walk", [](SolverState& s) { s.moves = 1; }, false, false},
        {"the group was ready earlier, also in the past", [](SolverState& s) { s.readyAt = 10; }, true, true},
        {"the last tap was earlier, the gap still running", [](SolverState& s) { s.lastTap = 85; }, false, true},
        {"the last tap was longer ago than the gap either way",
         [](SolverState& s) {
             // 20 + 30 = 50 is already past, so the gap is over and no longer holds a tap back;
             // that differs from the base even without times.
             s.lastTap = 20;
             s.now = 100;
         },
         false, false},
        {"everything later by the same time",
         [](SolverState& s) {
             // The gap and the walk keep their 20 and 30 left, so only the absolute clock differs,
             // which the key must not show.
             s.now += 7;
             s.lastTap += 7;
             s.walks[0].end += 7;
         },
         true, true},
        {"the countdown runs", [](SolverState& s) { s.deadline = 5000; }, false, false},
    };
    PositionKeys::Key baseKey, key;
    for (const bool withTimes : {true, false}) {
        // Written anew for each mode, since the changed keys must be compared with a base key of
        // the same kind.
        keys.Write(base, gap, withTimes, baseKey);
        for (const Case& c : cases) {
            // A copy, so that no change carries over into the next case.
            SolverState changed = base;
            c.change(changed);
            keys.Write(changed, gap, withTimes, key);
            EXPECT_EQ(key == baseKey, withTimes ? c.sameWithTimes : c.sameWithoutTimes)
                << c.what << (withTimes ? ", with times" : ", without times");
        }
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Solver
