// How quick a player must be to win a level: proved at a starting gap between taps, then at ever shorter gaps
// until one wins, so that a designer sees the pace a level asks for and where it is quicker than a player taps.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "content/LevelLoader.h"
#include "session/LevelProver.h"

namespace OrcaWorks::TrailKnot::Session {

struct LevelPace {
    std::vector<LevelProof> proofs;  // one per gap tried, the slowest first; only the last one can be proved

    const LevelProof& First() const { return proofs.front(); }
    bool Won() const { return proofs.back().proved; }
    // The shortest time between two taps of the winning plan (its gap when it has a single tap); none unless won.
    std::optional<double> ShortestGap() const;
};

class LevelPaceFinder {
public:
    // Taps closer than this are quicker than a player can keep up through a level.
    static constexpr double PLAYER_GAP = 0.45;
    // Below the starting gap, the gaps tried step down by STEP from the solver's default gap to QUICKEST_GAP.
    static constexpr double STEP = 0.05;
    static constexpr double QUICKEST_GAP = 0.1;

    // The gaps tried from `startGap`: it, then the steps below it, slowest first (from 2 s: 2, 0.5, 0.45, ...).
    static std::vector<double> Gaps(double startGap);
    // Proves the level at each of Gaps(startGap) until one is proved. Leaves the engine fresh.
    static LevelPace Find(const Content::LoadedLevel& level, const std::filesystem::path& levelPath, double startGap,
                          long maxStates = Solver::LevelSolver::DEFAULT_MAX_STATES);
};

}  // namespace OrcaWorks::TrailKnot::Session
