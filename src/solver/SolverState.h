// One position of a level as the solver sees it, at one frame: the board, the pipes, the slots, the walks under
// way and the clock.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace OrcaWorks::TrailKnot::Solver {

struct SolverWalk {
    int end = 0;  // the frame it ends in
    std::int8_t type = 0;
    std::int8_t slot = 0;    // the waiting slot, or the target slot of the group in front
    bool intoGroup = false;  // into the group in front, else into a waiting slot
    bool fromBoard = true;   // off the board, else from a waiting slot into the group
};

struct SolverState {
    enum Cover : std::uint8_t {
        NONE = 0,
        ICE = 1,          // intact: two vacated neighbours melt it
        CRACKED_ICE = 2,  // one more vacated neighbour melts it
        BARREL = 3,       // one vacated neighbour opens it
        BOMB = 4,         // selectable; counts the walks of others until its carrier walks off
    };
    static constexpr std::int8_t EMPTY = -1;
    static constexpr int NEVER = INT_MIN / 2;  // a frame long past
    static constexpr int NO_DEADLINE = INT_MAX / 2;

    std::vector<std::int8_t> types;      // by board cell index: the character's type, or EMPTY
    std::vector<std::uint8_t> covers;    // by board cell index
    std::vector<std::uint8_t> released;  // by pipe: how many of its queue it has put on the board
    std::vector<int> poppingUntil;       // by pipe: its last character can be tapped from this frame on
    std::vector<int> opensAt;            // by pipe, once empty: its cell is walkable from this frame on
    std::vector<std::int8_t> waiting;    // by waiting slot: its occupant's type (walking in or there), or EMPTY
    std::vector<std::uint8_t> arrived;   // by waiting slot: its occupant's walk has ended
    std::vector<SolverWalk> walks;       // under way, in the order they began
    // Waiting snakes of the group in front's type walk into it in the frame before each of these, after its taps.
    std::vector<int> sendOns;
    std::int16_t group = 0;  // the target group in front
    std::uint16_t held = 0;  // its target slots handed out and not freed again, one bit each
    bool full = false;       // its last slot has been handed out
    int readyAt = NEVER;     // it takes characters from this frame on
    std::int16_t moves = 0;  // walks begun, the way a bomb counts them; stays 0 without bombs
    int now = 0;             // frames since the level became ready
    int lastTap = NEVER;
    int deadline = NO_DEADLINE;  // the countdown runs out in this frame; it starts with the first tap
    bool won = false;
};

}  // namespace OrcaWorks::TrailKnot::Solver
