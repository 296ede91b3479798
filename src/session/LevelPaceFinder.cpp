/*
 * Tries a level at a falling list of tap gaps and stops at the first one proved. Gaps makes the
 * list and Find runs the prover along it, each gap with the full `maxStates`. ShortestGap then
 * measures the winning plan itself, whose taps may lie further apart than the gap it was proved
 * at.
 */
#include "session/LevelPaceFinder.h"

#include <algorithm>
#include <cmath>

namespace OrcaWorks::TrailKnot::Session {

std::optional<double> LevelPace::ShortestGap() const {
    if (!Won()) return std::nullopt;
    const LevelProof& won = proofs.back();
    const std::vector<Solver::SolverTap>& taps = won.search.taps;
    if (taps.size() < 2) return won.pace.minGap;
    int frames = taps[1].frame - taps[0].frame;
    for (std::size_t i = 2; i < taps.size(); ++i) frames = std::min(frames, taps[i].frame - taps[i - 1].frame);
    return Solver::SolverPace::Seconds(frames);
}

std::vector<double> LevelPaceFinder::Gaps(double startGap) {
    std::vector<double> gaps{startGap};
    // Whole steps from the solver's own gap down, so that they read 0.50, 0.45, ... whatever the start.
    const int quickest = static_cast<int>(std::lround(QUICKEST_GAP / STEP));
    // The 1e-9 keeps a start that lies on a step from being tried twice: 0.45 gives ceil(9 - 1e-9)
    // - 1 = 8, so 0.40 follows.
    const int first = std::min(static_cast<int>(std::lround(Solver::SolverPace::DEFAULT_MIN_GAP / STEP)),
                               static_cast<int>(std::ceil(startGap / STEP - 1e-9)) - 1);
    // From a start of 0.1 or less nothing is added, and the start is the only gap tried.
    for (int step = first; step >= quickest; --step) gaps.push_back(step * STEP);
    return gaps;
}

LevelPace LevelPaceFinder::Find(const Content::LoadedLevel& level, const std::filesystem::path& levelPath,
                                double startGap, long maxStates) {
    LevelPace pace;
    for (const double gap : Gaps(startGap)) {
        pace.proofs.push_back(LevelProver::Prove(level, levelPath, Solver::SolverPace{gap}, maxStates));
        if (pace.proofs.back().proved) break;
    }
    return pace;
}

}  // namespace OrcaWorks::TrailKnot::Session
