/*
 * Makes random levels, solves each one, and holds the solver's verdict against three other
 * sources: random runs in the game, a brute force through the model, and the solver's own plan
 * played in the game. Each random run that finished is also replayed tap by tap in the model by
 * ModelOutcome, which tests the model apart from the search. Check gathers counts and a readable
 * line per finding in OracleFigures, and Print writes them out. The game is shared by all these
 * plays, so it is reset around the plan's run too.
 */
#include "session/oracle/SolverOracle.h"

#include <optional>

#include "content/LevelFileReader.h"
#include "content/LevelLoader.h"
#include "session/PlanPlayer.h"
#include "session/oracle/BruteForce.h"
#include "session/oracle/RandomLevels.h"
#include "session/oracle/RandomPlayer.h"
#include "solver/LevelSolver.h"

namespace OrcaWorks::TrailKnot::Oracle {

namespace {
constexpr int PALETTE_TYPES = 5;

std::string Verdict(Solver::SolverResult::Outcome outcome) {
    switch (outcome) {
        case Solver::SolverResult::Outcome::Won: return "won";
        case Solver::SolverResult::Outcome::NoSolution: return "no solution";
        case Solver::SolverResult::Outcome::GaveUp: break;
    }
    // Only GaveUp leaves the switch, so this is its text.
    return "gave up";
}

// How the run's taps end in the model: "won", "failed", or "refused" when the model would not make one of them.
std::string ModelOutcome(const Solver::LevelSolver& solver, const RandomRun& run) {
    std::vector<Solver::SolverTap> taps;
    for (const RandomRun::Tap& tap : run.taps) taps.push_back({tap.cell, tap.frame});
    std::optional<Solver::SolverState> state = solver.Start();
    for (const Solver::SolverTap& tap : taps) {
        // Carries the model through the frames up to the tap. An empty state means the level was
        // lost on the way, and a win on the way ends the replay with the later taps unread.
        state = solver.AdvanceTo(*state, tap.frame);
        if (!state) return "failed";
        if (state->won) return "won";
        const std::vector<Platform::Vector2Int> possible = solver.Taps(*state);
        if (std::find(possible.begin(), possible.end(), tap.cell) == possible.end()) {
            // A base character sent to a waiting slot is lost to its group; the model counts that as the loss.
            Solver::SolverTap made;
            if (!solver.Apply(*state, tap.cell, made)) return "failed";
            // No game run ends with this word, so on a level without a drone a refused tap is
            // reported by Check as a disagreement.
            return "refused";
        }
        Solver::SolverTap made;
        state = solver.Apply(*state, tap.cell, made);
        if (!state) return "failed";
    }
    while (state && !state->won) state = solver.Wait(*state);
    // Reached once Wait has brought the model to a win or to an empty state; a run's taps alone
    // need not decide the level.
    return state ? "won" : "failed";
}
// Two taps give " 2 0 15 1 3 40": cell (2, 0) on frame 15, then cell (1, 3) on frame 40.
std::string TapList(const RandomRun& run) {
    std::string text;
    for (const RandomRun::Tap& tap : run.taps)
        text += " " + std::to_string(tap.cell.x) + " " + std::to_string(tap.cell.y) + " " + std::to_string(tap.frame);
    return text;
}
}  // namespace

// The disagreements are findings, not levels: a level called unsolvable that both random play and
// the brute force win adds one to two of the counts.
void OracleFigures::Print(std::ostream& out) const {
    out << "levels " << levels << ": solver won " << won << ", no solution " << noSolution << ", gave up " << gaveUp
        << "; won by random play " << randomlyWon << "; solver plans won in the game " << plansWonInGame << " of "
        << won << "\nrandom runs " << runs << ", won " << runsWon << "\ndisagreements " << Disagreements()
        << ": unsolvable but won by random play " << unsolvableButWon << ", plans lost in the game " << plansLost
        << ", runs that end otherwise in the model " << runsModelledWrong
        << ", verdicts the brute force does not share " << bruteForceDisagrees << " (of " << bruteForced
        << " it answered)\n";
    for (const std::string& line : details) out << "  " << line << '\n';
}

OracleFigures SolverOracle::Check(int first, int count, int runsPerLevel, Solver::SolverPace pace, long maxStates) {
    OracleFigures figures;
    for (int index = first; index < first + count; ++index) {
        // The seed follows from the index alone, so a reported level can be made again by itself:
        // index 3 gives 3 * 7727 + 1 = 23182.
        const std::string text = RandomLevels::Make(index, static_cast<std::uint64_t>(index) * 7727 + 1);
        const std::string name = "random" + std::to_string(index);
        Content::LoadedLevel level;
        try {
            level = Content::LevelLoader::Build(Content::LevelFileReader::Parse(
                text, name + ".json", PALETTE_TYPES, Content::LevelFileReader::Purpose::Play));
        } catch (const std::exception& e) {
            // Leaves a line in the details but raises no count, so levels can end up below `count`
            // while Disagreements stays at 0.
            figures.details.push_back(name + " could not be made: " + e.what() + " " + text);
            continue;
        }
        ++figures.levels;
        const Solver::LevelSolver solver(level.file, pace);
        const Solver::SolverResult search = solver.Solve(maxStates);
        using Outcome = Solver::SolverResult::Outcome;
        // The conditional yields the counter itself, not a copy, so the increment lands in the
        // chosen field.
        ++(search.outcome == Outcome::Won          ? figures.won
           : search.outcome == Outcome::NoSolution ? figures.noSolution
                                                   : figures.gaveUp);
        bool randomWin = false;
        for (int r = 0; r < runsPerLevel; ++r) {
            // Level 3 plays its runs with seeds 3001, 3002 and so on; up to 1000 runs per level,
            // no two levels share a seed.
            const RandomRun run = RandomPlayer::Play(level, static_cast<std::uint64_t>(index * 1000 + r + 1), pace);
            ++figures.runs;
            if (run.result == "won") ++figures.runsWon;
            randomWin = randomWin || run.result == "won";
            // The model is always played on to a win or a loss, so a run that was cut short has
            // nothing to be compared with.
            if (run.result == "unfinished") continue;
            const std::string modelled = ModelOutcome(solver, run);
            if (modelled == run.result || level.file.drone) continue;  // the drone's cage is not in the model
            ++figures.runsModelledWrong;
            figures.details.push_back(name + " run " + std::to_string(r + 1) + ": " + run.result +
                                      " in the game after " + std::to_string(run.taps.size()) + " taps, " + modelled +
                                      " in the model; taps (x y frame):" + TapList(run));
        }
        if (randomWin) ++figures.randomlyWon;
        // An empty answer means the brute force did not decide, and the level is left out of this
        // comparison. A solver that gave up claimed nothing, so it cannot disagree either.
        if (const std::optional<bool> wins = BruteForce::Wins(solver, maxStates)) {
            ++figures.bruteForced;
            const bool solverWins = search.outcome == Outcome::Won;
            if (*wins != solverWins && search.outcome != Outcome::GaveUp) {
                ++figures.bruteForceDisagrees;
                figures.details.push_back(name + ": the brute force " + (*wins ? "wins" : "finds no win") +
                                          ", the solver says " + Verdict(search.outcome) + ": " + text);
            }
        }
        if (randomWin && search.outcome == Outcome::NoSolution) {
            ++figures.unsolvableButWon;
            figures.details.push_back(name + ": won by random play, the solver says " + Verdict(search.outcome) + ": " +
                                      text);
        }
        if (search.outcome != Outcome::Won) continue;
        Session::PlanPlayer::ResetGame();
        const Session::PlannedRun played = Session::PlanPlayer::Play(search.taps, solver, level.data, name, 1);
        Session::PlanPlayer::ResetGame();
        // A plan that does not win on a drone level goes into neither count, so plansWonInGame and
        // plansLost can add up to less than won.
        if (played.result == "won" || level.file.drone) {
            if (played.result == "won") ++figures.plansWonInGame;
            continue;
        }
        ++figures.plansLost;
        figures.details.push_back(name + ": the solver's plan " + played.result + " in the game: " + played.problem +
                                  ": " + text);
    }
    return figures;
}

}  // namespace OrcaWorks::TrailKnot::Oracle
