// Plays a solver's plan through the real game headless, tapping each character at the frame the plan gives it
// (or as soon after as the game allows it, at the solver's pace), and keeps the taps with their times as a replay.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/ReplayFile.h"
#include "flow/LevelData.h"
#include "solver/LevelSolver.h"

namespace OrcaWorks::TrailKnot::Session {

struct PlannedRun {
    std::string result;                   // "won", "failed" or "unfinished", as a replay reports it
    std::string problem;                  // why it did not win; empty after a win
    double endedAt = 0.0;                 // seconds since ready when the level ended (or the run stopped)
    Content::ReplayFile replay;           // the taps as made, with the seed; expects what happened
    std::vector<Solver::SolverTap> plan;  // the plan as played, after any planning around the cage
    int replans = 0;
    long replanStates = 0;  // positions the plans around the cage examined
};

class PlanPlayer {
public:
    // The longest a tap waits for its character to become free, selectable and routed.
    static constexpr double MAX_WAIT_SECONDS = 20.0;
    // A plan around the cage is searched for in this many positions at most: another seed is tried otherwise.
    static constexpr long REPLAN_MAX_STATES = 5'000;

    // Runs in the current engine, which must be fresh. The replay's level path is `levelPath`. When a drone's
    // cage holds the character the plan taps next, `solver` plans the rest afresh without that tap first; all
    // those plans together examine at most `maxStates` positions. A plan is played out for as long as the
    // level's countdown lasts, even past the replays' usual end; its replay is then told to play as long.
    static PlannedRun Play(std::vector<Solver::SolverTap> plan, const Solver::LevelSolver& solver,
                           std::shared_ptr<Systems::LevelData> level, const std::string& levelPath, std::uint64_t seed,
                           long maxStates = Solver::LevelSolver::DEFAULT_MAX_STATES);
    // The same, the plans around the cage reporting their progress through `report`.
    static PlannedRun Play(std::vector<Solver::SolverTap> plan, const Solver::LevelSolver& solver,
                           std::shared_ptr<Systems::LevelData> level, const std::string& levelPath, std::uint64_t seed,
                           long maxStates, Solver::ProgressReport& report);
    // Quits the game and resets the engine with all it holds, so that the next run starts as a new process would.
    static void ResetGame();
};

}  // namespace OrcaWorks::TrailKnot::Session
