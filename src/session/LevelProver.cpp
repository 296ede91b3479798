/*
 * Ties the search, the run through the game and the check of its replay together under one budget
 * of positions. A search that does not win returns before any game is played. Otherwise seeds are
 * tried in turn until one's replay wins, with the engine reset before each run and each replay.
 * DescribeSearch words the search's result alone, not whether the game confirmed it.
 */
#include "session/LevelProver.h"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "session/ReplayRunner.h"

namespace OrcaWorks::TrailKnot::Session {

namespace {
// Keeps trailing zeros, so 0.5 with 2 decimals reads "0.50"; snprintf cuts longer text to fit the
// buffer.
std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
}  // namespace

LevelProof LevelProver::Prove(const Content::LoadedLevel& level, const std::filesystem::path& levelPath,
                              Solver::SolverPace pace, long maxStates, const Solver::LevelSolver::Progress& progress) {
    LevelProof proof;
    proof.pace = pace;
    const auto start = std::chrono::steady_clock::now();
    const Solver::LevelSolver solver(level.file, pace);
    // The plans around a drone's cage report on, and draw on what the search has left of the budget.
    Solver::ProgressReport searchReport(progress);
    proof.search = solver.SolveFrom(solver.Start(), std::nullopt, maxStates, searchReport);
    proof.searchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (proof.search.outcome != Solver::SolverResult::Outcome::Won) return proof;

    // A level without a drone gets a single run, so a loss there ends the proof.
    const std::uint64_t seeds = level.file.drone ? DRONE_SEEDS : 1;
    for (std::uint64_t seed = 1; seed <= seeds && !proof.proved; ++seed) {
        ++proof.seedsTried;
        PlanPlayer::ResetGame();
        // The search and the replans of earlier seeds share `maxStates`: of 1000, with 300
        // searched and 200 replanned, this seed may use 500.
        const long left = maxStates - proof.search.states - proof.replanStates;
        proof.run =
            PlanPlayer::Play(proof.search.taps, solver, level.data, levelPath.string(), seed, left, searchReport);
        proof.replanStates += proof.run.replanStates;
        if (proof.run.result != "won") {
            // The next seed overwrites `proof.run`, so the first losing run's reason is kept
            // apart.
            if (proof.firstProblem.empty()) proof.firstProblem = proof.run.problem;
            continue;
        }
        // The written replay is what ships: it must win on its own, from a fresh start.
        PlanPlayer::ResetGame();
        const nlohmann::json report = ReplayRunner::Run(proof.run.replay, level.data);
        proof.proved = report["result"] == "won";
        if (!proof.proved) proof.run.problem = "its replay ended " + report["result"].get<std::string>();
    }
    // Clears away the last run or replay, whether or not a seed succeeded.
    PlanPlayer::ResetGame();
    return proof;
}

std::string LevelProver::DescribeSearch(const LevelProof& proof) {
    const Solver::SolverResult& search = proof.search;
    const std::string figures = std::to_string(search.states) + " positions in " + Fixed(proof.searchSeconds, 3) + " s";
    switch (search.outcome) {
        case Solver::SolverResult::Outcome::Won:
            return "won in " + std::to_string(search.taps.size()) + " taps (" + figures + ")";
        case Solver::SolverResult::Outcome::NoSolution:
            // Only an exhausted search rules a win out, and only at this gap, so the text names
            // the gap; running out of budget, below, proves nothing.
            return "no solution at " + Fixed(proof.pace.minGap, 2) +
                   " s between taps: every reachable position examined (" + figures + ", " +
                   std::to_string(search.deadEnds) + " dead ends, at most " + std::to_string(search.longest) +
                   " taps deep), none wins";
        case Solver::SolverResult::Outcome::GaveUp: break;
    }
    return "gave up after " + figures + " (at most " + std::to_string(search.longest) +
           " taps deep): no win found, nothing proved";
}

}  // namespace OrcaWorks::TrailKnot::Session
