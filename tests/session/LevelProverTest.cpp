// Proving a level through the game: how long a plan is played, and what the plans around a drone's cage may
// search and report.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "content/LevelFileReader.h"
#include "content/LevelLoader.h"
#include "session/LevelProver.h"
#include "session/PlanPlayer.h"
#include "session/ReplayRunner.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using LevelProverTest = Testing::FrameworkTest;

// Builds a level from JSON held in the test, so that a case can choose its own timer and speeds.
Content::LoadedLevel Level(const std::string& json) {
    return Content::LevelLoader::Build(
        Content::LevelFileReader::Parse(json, "fixture.json", 5, Content::LevelFileReader::Purpose::Play));
}

Content::LoadedLevel Shipped(const std::string& name) {
    return Content::LevelLoader::Load(std::filesystem::path(TRAILKNOT_SOURCE_DIR) / "content" / "levels" /
                                      (name + ".json"));
}

TEST_F(LevelProverTest, APlanLongerThanAReplaysUsualEndIsPlayedToTheLevelsOwnLimit) {
    // One walk so slow that it ends 800 s after the tap, within the level's 900 s.
    const Content::LoadedLevel level = Level(
        R"({"gridScaleSize": [1, 1], "timer": 900, "characterKind": "snake", "targets": [0],
            "slots": {"targetSlots": 1, "waiting": 1}, "tuning": {"runSpeed": 0.005}, "board": ["0"]})");
    const LevelProof proof = LevelProver::Prove(level, "slow.json");
    EXPECT_TRUE(proof.proved) << proof.run.problem;
    // The end has to fall between two limits: past the replay's usual end, which shows that the
    // plan was not cut off there, and before the level's 900 s timer, so running out of time is
    // not what ended it.
    EXPECT_GT(proof.run.endedAt, ReplayRunner::MAX_SECONDS);
    EXPECT_LT(proof.run.endedAt, level.file.timer);
}

// Proves each level twice: once with the default budget to learn what the search costs, then with
// exactly that cost as the budget. If the search took 1000 states and the replans 200, the second
// proof gets 1000 and must replan with 0.
TEST_F(LevelProverTest, PlansAroundTheCageDrawOnWhatTheSearchLeftOfTheBudget) {
    for (const char* name : {"drone", "watched"}) {
        const Content::LoadedLevel level = Shipped(name);
        const LevelProof free = LevelProver::Prove(level, name);
        ASSERT_TRUE(free.proved) << name << ": " << free.run.problem;
        // Without replans in the first proof, finding none in the second would show nothing.
        ASSERT_GT(free.replanStates, 0) << name << ": the cage never held up the plan";
        // A budget the search alone takes up leaves the plans around the cage nothing.
        const long budget = free.search.states;
        const LevelProof held = LevelProver::Prove(level, name, {}, budget);
        // An equal count shows that the tighter budget did not cut the search itself short.
        EXPECT_EQ(held.search.states, free.search.states) << name;
        EXPECT_EQ(held.replanStates, 0) << name;
        EXPECT_LE(held.search.states + held.replanStates, budget) << name;
    }
}

TEST_F(LevelProverTest, PlansAroundTheCageReportTheirProgressCountingOnFromTheSearch) {
    const Content::LoadedLevel level = Shipped("watched");
    const Solver::LevelSolver solver(level.file);
    const Solver::SolverResult search = solver.Solve();
    ASSERT_EQ(search.outcome, Solver::SolverResult::Outcome::Won);
    long reported = 0;
    Solver::ProgressReport report([&](long states, std::size_t) { reported = std::max(reported, states); },
                                  std::chrono::steady_clock::duration::zero());
    // Carries the finished search into the report, so that counts given during play go on from
    // there and do not restart at zero.
    report.AddSearched(search.states);
    // The plan is played here without LevelProver, so the test resets the game itself, before and
    // after.
    PlanPlayer::ResetGame();
    const PlannedRun run = PlanPlayer::Play(search.taps, solver, level.data, "watched.json", 1,
                                            Solver::LevelSolver::DEFAULT_MAX_STATES, report);
    PlanPlayer::ResetGame();
    ASSERT_GT(run.replans, 0);
    // After a search of 1000 states and replans of 200, the highest count reported must lie above
    // 1000 and at most at 1200; counting the search twice would break the upper bound.
    EXPECT_GT(reported, search.states);
    EXPECT_LE(reported, search.states + run.replanStates);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
