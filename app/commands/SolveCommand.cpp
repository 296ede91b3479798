#include "commands/SolveCommand.h"

#include <filesystem>
#include <iomanip>
#include <optional>
#include <stdexcept>

#include "commands/LevelInput.h"
#include "commands/LevelProver.h"
#include "content/ReplayFileWriter.h"
#include "platform/log/Log.h"

namespace OrcaWorks::TrailKnot::App {

namespace {
bool WriteReplay(const Content::ReplayFile& replay, const std::filesystem::path& path, std::ostream& err) {
    try {
        Content::ReplayFileWriter::Write(replay, path);
        return true;
    } catch (const std::runtime_error& e) {
        err << "trailknot solve: " << e.what() << '\n';
        return false;
    }
}

}  // namespace

Solver::SolverPace PaceOf(const CommandArgs& args) {
    Solver::SolverPace pace;
    if (args.Has("--min-gap")) pace.minGap = args.Number("--min-gap", Solver::SolverPace::DEFAULT_MIN_GAP);
    return pace;
}

int RunSolveCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    // The game's own log, from the runs through the game, would bury the verdict.
    Platform::Log::SetConsoleEnabled(false);
    const std::filesystem::path levelPath = args.operands.at(0);
    std::optional<std::filesystem::path> replayPath;
    if (const auto path = args.Text("--out")) replayPath = *path;
    const long maxStates =
        args.Has("--max-states") ? args.Whole("--max-states", 0) : Solver::LevelSolver::DEFAULT_MAX_STATES;
    const Content::LoadedLevel level = LoadLevelInput(levelPath);
    const std::string name = level.file.name;
    const LevelProof proof =
        LevelProver::Prove(level, levelPath, PaceOf(args), maxStates, [&](long states, std::size_t depth) {
            err << name << ": searching, " << states << " positions examined, " << depth << " taps deep\n";
        });
    out << name << ": " << LevelProver::DescribeSearch(proof) << '\n';
    if (proof.search.outcome != Solver::SolverResult::Outcome::Won) return 1;
    if (!proof.proved) {
        out << name << ": the plan did not win in the game: " << proof.run.problem << " (" << proof.seedsTried
            << (proof.seedsTried == 1 ? " seed" : " seeds") << " tried)\n";
        // The losing run, to be watched with `trailknot replay` or `render`.
        if (replayPath && WriteReplay(proof.run.replay, *replayPath, err))
            out << name << ": wrote the run that did not win to " << replayPath->string() << '\n';
        return 1;
    }
    out << name << ": played through the game: won at " << std::fixed << std::setprecision(1) << proof.run.endedAt
        << " s of the " << std::setprecision(0) << level.file.timer << " s limit (seed " << proof.run.replay.seed
        << ")\n";
    if (proof.seedsTried > 1)
        out << name << ": " << proof.seedsTried - 1 << " seeds before did not win; the first: " << proof.firstProblem
            << '\n';
    if (!replayPath) return 0;
    if (!WriteReplay(proof.run.replay, *replayPath, err)) return 2;
    out << name << ": wrote " << replayPath->string() << '\n';
    return 0;
}

}  // namespace OrcaWorks::TrailKnot::App
