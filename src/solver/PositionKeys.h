// Packs a position of one level into a short run of bits that tells apart exactly the positions that play on
// differently: what the level fixes (which type stands on a cell that no pipe refills, which cells can carry a
// cover) is left out, so a board costs about a bit a cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/LevelFile.h"
#include "solver/SolverState.h"

namespace OrcaWorks::TrailKnot::Solver {

class PositionKeys {
public:
    using Key = std::vector<std::uint64_t>;

    explicit PositionKeys(const Content::LevelFile& level);

    // Writes the key of `state` into `key` (replacing what it held). Times are kept relative to `now`, the
    // countdown apart (the search keeps the most time left for each key); without times, positions that differ
    // only in when things happen share a key. Positions of other levels may share keys with this one's.
    void Write(const SolverState& state, int minGapFrames, bool withTimes, Key& key) const;

private:
    enum CellBits : std::uint8_t {
        FIXED = 0,      // never holds a character
        OCCUPANCY = 1,  // whether its own character still stands there
        REFILLED = 2,   // a pipe fills it: occupancy and the type
        COVERABLE = 4,  // starts under a cover: its cover while occupied
    };
    std::vector<std::uint8_t> cells;   // by cell index, CellBits
    std::vector<std::size_t> tracked;  // the cells that are not FIXED, in index order
    int typeBits = 1;                  // enough for every type and EMPTY
    int targetSlots = 1;
};

}  // namespace OrcaWorks::TrailKnot::Solver
