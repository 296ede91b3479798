// One position of a level as the solver sees it: the board, the pipes, the slots and the moves made so far.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace OrcaWorks::TrailKnot::Solver {

struct SolverState {
    enum Cover : std::uint8_t {
        NONE = 0,
        ICE = 1,          // intact: two vacated neighbours melt it
        CRACKED_ICE = 2,  // one more vacated neighbour melts it
        BARREL = 3,       // one vacated neighbour opens it
        BOMB = 4,         // selectable; goes off once its count of other walks has begun
    };
    static constexpr std::int8_t EMPTY = -1;

    std::vector<std::int8_t> types;      // by board cell index: the character's type, or EMPTY
    std::vector<std::uint8_t> covers;    // by board cell index
    std::vector<std::uint8_t> released;  // by pipe: how many of its queue it has put on the board
    std::vector<std::int8_t> waiting;    // the types in the waiting slots, sorted (snakes only keep them)
    std::int16_t group = 0;              // the current target group
    std::int16_t groupFill = 0;          // its slots handed out
    std::int16_t moves = 0;              // walks begun, the way a bomb counts them; stays 0 without bombs

    // A compact key for the set of positions already seen.
    std::string Key() const;
};

}  // namespace OrcaWorks::TrailKnot::Solver
