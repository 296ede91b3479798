/*
 * Rates a level by playing it repeatedly with random taps and blending the share of games not won
 * with the size of the proof's search. Measure passes WinShare's result and the proof's state
 * count to Score. Within a rollout, each solver step replaces the state until one is won or a step
 * yields none. The rollouts share one random generator, so each continues the sequence where the
 * last stopped.
 */
#include "generator/DifficultyMeasure.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/random/Random.h"

namespace OrcaWorks::TrailKnot::Generator {

using Solver::SolverPace;
using Solver::SolverState;

namespace {
// The taps a careful player picks from: those into the group in front when there are any, else all.
std::vector<Platform::Vector2Int> Preferred(const Content::LevelFile& level, const SolverState& state,
                                            std::vector<Platform::Vector2Int> taps) {
    // The size check keeps the index into targets below in range.
    const bool groupTakes =
        state.readyAt <= state.now && !state.full && static_cast<std::size_t>(state.group) < level.targets.size();
    if (!groupTakes) return taps;
    const int type = level.targets[static_cast<std::size_t>(state.group)];
    std::vector<Platform::Vector2Int> into;
    for (const Platform::Vector2Int cell : taps)
        if (state.types[level.Index(cell)] == type) into.push_back(cell);
    // Falling back to all taps means the result is empty only when taps was, which PlayOrder takes
    // as its cue to wait.
    return into.empty() ? taps : into;
}

// One order; true when it wins.
bool PlayOrder(const Content::LevelFile& level, const Solver::LevelSolver& solver, Session::BotPace pace,
               Platform::Random& random) {
    // A maxGap below minGap is raised to it: 0.5 and 0.3 give the range 0.5 to 0.5.
    const auto gap = [&] {
        return SolverPace::Frames(
            random.Range(static_cast<float>(pace.minGap), static_cast<float>(std::max(pace.minGap, pace.maxGap))));
    };
    SolverState state = solver.Start();
    int nextTap = gap();
    while (!state.won) {
        std::optional<SolverState> next;
        if (state.now < nextTap) {
            next = solver.AdvanceTo(state, nextTap);
        } else if (const std::vector<Platform::Vector2Int> taps = Preferred(level, state, solver.Taps(state));
                   !taps.empty()) {
            Solver::SolverTap tap;
            next = solver.Apply(state, taps[static_cast<std::size_t>(random.Range(0, static_cast<int>(taps.size())))],
                                tap);
            // The gap runs from the state after the tap. A wait leaves nextTap alone, so the next
            // possible tap follows without a new gap.
            if (next) nextTap = next->now + gap();
        } else {
            // Nothing to tap: the player waits for something to change.
            next = solver.Wait(state);
        }
        if (!next) return false;
        state = std::move(*next);
    }
    return true;
}
}  // namespace

double DifficultyMeasure::WinShare(const Content::LevelFile& level, Session::BotPace pace, int rollouts,
                                   std::uint64_t seed) {
    const Solver::LevelSolver solver(level, Solver::SolverPace{pace.minGap});
    Platform::Random random(seed);
    int won = 0;
    for (int r = 0; r < rollouts; ++r) won += PlayOrder(level, solver, pace, random) ? 1 : 0;
    return rollouts > 0 ? static_cast<double>(won) / rollouts : 0.0;
}

double DifficultyMeasure::Score(double winShare, long states) {
    // Logarithmic, so tenfold more states add about one digit: 999 states give 3 /
    // FULL_SEARCH_DIGITS, capped at 1. Negative counts score as 0.
    const double search =
        std::min(1.0, std::log10(1.0 + static_cast<double>(std::max(states, 0L))) / FULL_SEARCH_DIGITS);
    // A win share of 0.25 adds 0.75 of SHARE_WEIGHT.
    return SHARE_WEIGHT * (1.0 - std::clamp(winShare, 0.0, 1.0)) + SEARCH_WEIGHT * search;
}

Difficulty DifficultyMeasure::Measure(const Content::LevelFile& level, const Session::LevelProof& proof,
                                      Session::BotPace pace) {
    Difficulty difficulty;
    difficulty.winShare = WinShare(level, pace, ROLLOUTS);
    difficulty.states = proof.search.states;
    difficulty.deadEnds = proof.search.deadEnds;
    difficulty.solutionSeconds = proof.run.endedAt;
    difficulty.timer = level.timer;
    difficulty.score = Score(difficulty.winShare, difficulty.states);
    return difficulty;
}

}  // namespace OrcaWorks::TrailKnot::Generator
