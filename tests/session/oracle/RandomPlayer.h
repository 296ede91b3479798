// Plays a level through the real game headless with random taps at random moments, never two taps closer than
// the pace's gap, and keeps what it did: an oracle for the solver that shares none of its model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/LevelLoader.h"
#include "platform/math/Vector2.h"
#include "solver/SolverPace.h"

namespace OrcaWorks::TrailKnot::Oracle {

struct RandomRun {
    struct Tap {
        Platform::Vector2Int cell;
        int frame = 0;  // frames since the level became ready
    };
    std::vector<Tap> taps;
    std::string result;  // "won", "failed" or "unfinished"
    int endFrame = 0;    // when it ended (or the player stopped)
};

class RandomPlayer {
public:
    // The longest a run plays, in seconds after ready.
    static constexpr double MAX_SECONDS = 240.0;

    // Runs in a fresh engine and leaves it fresh. Taps only characters the game would send off, mostly of the
    // type of the group in front, each after a random wait of at least the gap.
    static RandomRun Play(const Content::LoadedLevel& level, std::uint64_t seed, Solver::SolverPace pace);
};

}  // namespace OrcaWorks::TrailKnot::Oracle
