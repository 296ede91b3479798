/*
 * Draws candidate levels from a request until one passes its checks. Next derives a seed for each
 * candidate and hands it to Try, which builds the board, proves it, sets the time limit, measures
 * it and proves it again; Try returns the reason for a rejection, or nothing on success. The count
 * of candidates drawn and the set of taken names live in the object, so successive calls to Next
 * go on through new seeds and avoid the names already given out.
 */
#include "generator/LevelGenerator.h"

#include <chrono>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "content/LevelLoader.h"
#include "generator/BoardBuilder.h"
#include "generator/LevelNames.h"
#include "platform/random/Random.h"
#include "session/LevelProver.h"

namespace OrcaWorks::TrailKnot::Generator {

namespace {
// The candidate seeds of a request, one after another: splitmix64, so that neighbouring request seeds give
// unrelated boards.
std::uint64_t CandidateSeed(std::uint64_t requestSeed, int candidate) {
    // Unsigned arithmetic wraps modulo 2^64, as the mixing expects. Each step below can be
    // inverted, so two candidates of one request never share a seed.
    std::uint64_t z = requestSeed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(candidate) + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string Mix(const ObstacleMix& mix) {
    std::ostringstream text;
    const auto part = [&](int count, const char* one, const char* many) {
        if (count == 0) return;
        // A position above 0 means that something is already written, so a comma goes first: two
        // ice, one barrel and a drone give "2 ice, 1 barrel, a drone".
        text << (text.tellp() > 0 ? ", " : "") << count << ' ' << (count == 1 ? one : many);
    };
    part(mix.ice, "ice", "ice");
    part(mix.barrels, "barrel", "barrels");
    part(mix.bombs, "bomb", "bombs");
    part(mix.pipes, "pipe", "pipes");
    part(mix.holes, "hole", "holes");
    if (mix.drone) text << (text.tellp() > 0 ? ", " : "") << "a drone";
    return text.tellp() > 0 ? text.str() : "no obstacles";
}

std::string NoteOf(const LevelRequest& request, const Difficulty& difficulty) {
    std::ostringstream note;
    note << "Generated from seed " << request.seed << ": " << request.width << "x" << request.height << ' '
         << (request.kind == Content::LevelFile::CharacterKind::Snake ? "snakes" : "base characters") << " in "
         << request.colours << " colours, groups of " << request.groupSize << ", " << Mix(request.obstacles)
         << "; difficulty " << std::lround(difficulty.score) << " (" << std::lround(difficulty.winShare * 100.0)
         << " % of careful random tap orders win).";
    return note.str();
}

// The bot's gaps run from the solver's shortest to twice that: a minGap of 0.5 gives {0.5, 1.0}.
Session::BotPace BotPaceOf(const Solver::SolverPace& pace) { return {pace.minGap, 2.0 * pace.minGap}; }
}  // namespace

LevelGenerator::LevelGenerator(LevelRequest wanted, std::filesystem::path folder, std::set<std::string> names,
                               Solver::SolverPace solverPace)
    : request(wanted), levelsDir(std::move(folder)), taken(std::move(names)), pace(solverPace) {}

std::optional<GeneratedLevel> LevelGenerator::Next(int maxCandidates, const Progress& progress) {
    const auto started = std::chrono::steady_clock::now();
    for (int candidate = 1; candidate <= maxCandidates; ++candidate) {
        // Made anew for each candidate, since a rejected Try may leave a difficulty or a replay
        // behind in it.
        GeneratedLevel level;
        // drawn counts on across calls while `candidate` starts again at 1, so a second call does
        // not repeat the boards of the first. It is raised before the report below, which
        // therefore starts at "candidate 1".
        const std::uint64_t seed = CandidateSeed(request.seed, drawn++);
        const std::optional<std::string> rejected = Try(seed, level, progress);
        if (progress)
            progress("candidate " + std::to_string(drawn) +
                     (rejected ? " dropped: " + *rejected : " accepted: " + level.file.name));
        if (rejected) continue;
        level.candidates = candidate;
        level.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // Reserved at once, so that the next level cannot get the same name even if this one is
        // not yet written.
        taken.insert(level.file.name);
        return level;
    }
    return std::nullopt;
}

std::optional<std::string> LevelGenerator::Try(std::uint64_t seed, GeneratedLevel& level, const Progress& progress) {
    Platform::Random random(seed);
    BoardDraw draw = BoardBuilder::Build(request, random);
    if (!draw.level) return draw.problem;
    std::optional<Content::LevelFile>& file = draw.level;
    // Named before the proofs because they take the path made from the name.
    file->name = LevelNames::Choose(seed, taken);
    const std::filesystem::path path = levelsDir / (file->name + ".json");
    const Solver::LevelSolver::Progress searching = [&](long states, std::size_t depth) {
        if (progress)
            progress("searching, " + std::to_string(states) + " positions, " + std::to_string(depth) + " taps deep");
    };
    try {
        // First at a generous limit, to learn how long the human-paced plan takes.
        const Session::LevelProof first =
            Session::LevelProver::Prove(Content::LevelLoader::Build(*file), path, pace, MAX_STATES, searching);
        if (!first.proved) return "not proved: " + Session::LevelProver::DescribeSearch(first);
        // Rounded up to a multiple of ROUND_TIMER_TO: a plan that ends at 21.3 s with factor 2
        // gives 42.6, which becomes 45.
        file->timer =
            static_cast<float>(std::ceil(request.timeFactor * first.run.endedAt / ROUND_TIMER_TO) * ROUND_TIMER_TO);
        // The measure plays its orders against the final limit.
        level.difficulty = DifficultyMeasure::Measure(*file, first, BotPaceOf(pace));
        // The band is tested on the exact score but the message rounds it, so 70.4 against a
        // maximum of 70 reads "difficulty 70 outside the band".
        if (!request.band.Holds(level.difficulty.score))
            return "difficulty " + std::to_string(std::lround(level.difficulty.score)) + " outside the band";
        file->note = NoteOf(request, level.difficulty);
        const Session::LevelProof proof =
            Session::LevelProver::Prove(Content::LevelLoader::Build(*file), path, pace, MAX_STATES, searching);
        // The level is built again from the file, now with its final timer, and the win has to
        // come before that timer runs out.
        if (!proof.proved || proof.run.endedAt >= file->timer)
            return "not proved at its time limit: " + Session::LevelProver::DescribeSearch(proof);
        // Time and replay are taken from the second proof, the run played under the limit the file
        // is given.
        level.difficulty.solutionSeconds = proof.run.endedAt;
        level.replay = proof.run.replay;
    } catch (const std::invalid_argument& e) {
        // A level refused with this exception is one more rejected candidate; other exceptions
        // leave Next and end the search.
        return std::string("refused: ") + e.what();
    }
    // Moved last, as the proofs and the note above still need the file.
    level.file = std::move(*file);
    return std::nullopt;
}

}  // namespace OrcaWorks::TrailKnot::Generator
