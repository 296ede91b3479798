/*
 * Searches a level for a win, has the plan played through the game, and turns the result into
 * text, an optional replay and an exit code. RunSolveCommand settles the output path and the
 * verdict's stream first, then loads the level and passes it to LevelProver with the pace and the
 * state limit. The returned proof holds both the search result and the run through the game, and
 * the exits test them in that order.
 */
#include "commands/SolveCommand.h"

#include <filesystem>
#include <iomanip>
#include <optional>
#include <stdexcept>

#include "content/LevelInput.h"
#include "content/ReplayFileWriter.h"
#include "platform/log/Log.h"
#include "platform/storage/OutputFile.h"
#include "session/LevelProver.h"

namespace OrcaWorks::TrailKnot::App {

namespace {
// Turns a std::runtime_error into a message and false, leaving the exit code to the caller;
// exceptions of other types pass through.
bool WriteReplay(const Content::ReplayFile& replay, const Platform::OutputFile& output, std::ostream& standardOutput,
                 std::ostream& err) {
    try {
        Content::ReplayFileWriter::Write(replay, output.Path(), standardOutput);
        return true;
    } catch (const std::runtime_error& e) {
        err << "trailknot solve: " << e.what() << '\n';
        return false;
    }
}

}  // namespace

Solver::SolverPace PaceOf(const CommandArgs& args) {
    Solver::SolverPace pace;
    // Without the option minGap is not touched, so the pace stays as SolverPace initialises it.
    if (args.Has("--min-gap")) pace.minGap = args.Number("--min-gap", Solver::SolverPace::DEFAULT_MIN_GAP);
    return pace;
}

int RunSolveCommand(const CommandArgs& args, std::ostream& standardOutput, std::ostream& err) {
    // The game's own log, from the runs through the game, would bury the verdict.
    Platform::Log::SetConsoleEnabled(false);
    const std::filesystem::path levelPath = args.operands.at(0);
    // Refused before the search, which may take long.
    std::optional<Platform::OutputFile> replayOutput;
    if (const auto path = args.Text("--out")) replayOutput.emplace(*path);
    // A replay written to the standard output has it to itself; the verdict goes beside it.
    std::ostream& out = replayOutput && replayOutput->IsStandardOutput() ? err : standardOutput;
    // Whole is asked only when the option is present, so its fallback of 0 does not become the
    // limit of a plain run.
    const long maxStates =
        args.Has("--max-states") ? args.Whole("--max-states", 0) : Solver::LevelSolver::DEFAULT_MAX_STATES;
    const Content::LoadedLevel level = Content::LoadLevelInput(levelPath);
    const std::string name = level.file.name;
    // Progress goes to err whichever stream the verdict uses, which keeps it out of a replay on
    // the standard output.
    const Session::LevelProof proof =
        Session::LevelProver::Prove(level, levelPath, PaceOf(args), maxStates, [&](long states, std::size_t depth) {
            err << name << ": searching, " << states << " positions examined, " << depth << " taps deep\n";
        });
    out << name << ": " << Session::LevelProver::DescribeSearch(proof) << '\n';
    // Without a won search there is no run worth keeping, so nothing is written even with --out.
    if (proof.search.outcome != Solver::SolverResult::Outcome::Won) return 1;
    if (!proof.proved) {
        out << name << ": the plan did not win in the game: " << proof.run.problem << " (" << proof.seedsTried
            << (proof.seedsTried == 1 ? " seed" : " seeds") << " tried)\n";
        // The losing run, to be watched with `trailknot replay` or `render`.
        if (replayOutput && WriteReplay(proof.run.replay, *replayOutput, standardOutput, err))
            out << name << ": wrote the run that did not win to " << replayOutput->Path() << '\n';
        // Stays 1 even if the losing run could not be written; 2 is kept for a proved win whose
        // replay fails to write.
        return 1;
    }
    // One decimal for the end and none for the limit: an end at 41.26 s under a timer of 120 reads
    // "won at 41.3 s of the 120 s limit".
    out << name << ": played through the game: won at " << std::fixed << std::setprecision(1) << proof.run.endedAt
        << " s of the " << std::setprecision(0) << level.file.timer << " s limit (seed " << proof.run.replay.seed
        << ")\n";
    // seedsTried includes the winning seed, hence the minus one: 3 tried means 2 that did not win.
    if (proof.seedsTried > 1)
        out << name << ": " << proof.seedsTried - 1 << " seeds before did not win; the first: " << proof.firstProblem
            << '\n';
    if (!replayOutput) return 0;
    if (!WriteReplay(proof.run.replay, *replayOutput, standardOutput, err)) return 2;
    out << name << ": wrote " << replayOutput->Path() << '\n';
    return 0;
}

}  // namespace OrcaWorks::TrailKnot::App
