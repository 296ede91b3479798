#include "commands/SolveCommand.h"

#include <filesystem>
#include <iomanip>
#include <optional>
#include <stdexcept>

#include "commands/LevelProver.h"
#include "commands/ParseNumber.h"
#include "content/LevelFileReader.h"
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

constexpr const char* USAGE = "usage: trailknot solve LEVEL [--out REPLAY] [--max-states N]";
constexpr long MAX_STATES_LIMIT = 1'000'000'000;

}  // namespace

int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The game's own log, from the runs through the game, would bury the verdict.
    Platform::Log::SetConsoleEnabled(false);
    std::optional<std::filesystem::path> levelPath, replayPath;
    long maxStates = Solver::LevelSolver::DEFAULT_MAX_STATES;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--out" || word == "--max-states") {
            if (i + 1 == args.size() || args[i + 1].empty()) {
                err << "trailknot solve: " << word << " needs a value\n" << USAGE << '\n';
                return 2;
            }
            const std::string& value = args[++i];
            if (word == "--out") {
                replayPath = value;
            } else if (const auto limit = ParseNumber(value, 1L, MAX_STATES_LIMIT)) {
                maxStates = *limit;
            } else {
                err << "trailknot solve: --max-states takes a whole number from 1 to 1000000000, not '" << value
                    << "'\n";
                return 2;
            }
        } else if (word.starts_with("-") || levelPath) {
            err << "trailknot solve: unknown argument '" << word << "'\n" << USAGE << '\n';
            return 2;
        } else {
            levelPath = word;
        }
    }
    if (!levelPath) {
        err << "trailknot solve: expects one level file\n" << USAGE << '\n';
        return 2;
    }
    Content::LoadedLevel level;
    try {
        level = Content::LevelLoader::Load(*levelPath);
    } catch (const Content::LevelFileReader::Error& e) {
        err << e.what() << '\n';
        return 2;
    } catch (const std::invalid_argument& e) {
        err << levelPath->string() << ": " << e.what() << '\n';
        return 2;
    }
    const std::string name = level.file.name;
    const LevelProof proof = LevelProver::Prove(level, *levelPath, maxStates, [&](long states, std::size_t depth) {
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
