// Proves a level winnable: the solver finds a tap order, the real game plays it headless, and the replay made
// from that run is played again and must end won.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "content/LevelLoader.h"
#include "session/PlanPlayer.h"
#include "solver/LevelSolver.h"

namespace OrcaWorks::TrailKnot::Session {

struct LevelProof {
    Solver::SolverPace pace;  // the plan's pace, which the search was held to
    Solver::SolverResult search;
    double searchSeconds = 0.0;  // wall-clock time of the search alone
    bool proved = false;         // a replay that plays to won
    PlannedRun run;              // the last run through the game (the winning one when proved)
    int seedsTried = 0;
    long replanStates = 0;     // positions the plans around a drone's cage examined, over all seeds
    std::string firstProblem;  // why the first seed's run did not win, when it did not
};

class LevelProver {
public:
    // A drone's cage falls at random; a plan that it blocks under one seed may play under another.
    static constexpr std::uint64_t DRONE_SEEDS = 32;

    // Leaves the engine fresh. `progress` sees the progress of the search and of the plans around a drone's
    // cage, which together examine at most `maxStates` positions; `levelPath` names the level in the replay; the
    // plan and its run keep to `pace`.
    static LevelProof Prove(const Content::LoadedLevel& level, const std::filesystem::path& levelPath,
                            Solver::SolverPace pace = {}, long maxStates = Solver::LevelSolver::DEFAULT_MAX_STATES,
                            const Solver::LevelSolver::Progress& progress = {});
    // What the search found, in a line: "won in 12 taps (345 positions in 0.004 s)", "no solution at 0.5 s
    // between taps: ...".
    static std::string DescribeSearch(const LevelProof& proof);
};

}  // namespace OrcaWorks::TrailKnot::Session
