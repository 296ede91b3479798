/*
 * Packs a search position into 64-bit words, so that positions are compared by comparing words.
 * The constructor reads the level once, to settle which cells need bits and how wide a type is.
 * Write then puts those cells and the rest of the state through a BitWriter in one fixed order.
 * Fields carry no labels, so keys can be compared only when written for the same level and with
 * the same `withTimes`.
 */
#include "solver/PositionKeys.h"

#include <algorithm>
#include <bit>

namespace OrcaWorks::TrailKnot::Solver {

namespace {
// Appends values of a given width to a key, low bits first; the word being filled stays in a register until
// it is full or the key is done.
class BitWriter {
public:
    explicit BitWriter(PositionKeys::Key& key) : words(key) { words.clear(); }
    ~BitWriter() {
        if (used > 0) words.push_back(current);
    }
    BitWriter(const BitWriter&) = delete;
    BitWriter& operator=(const BitWriter&) = delete;

    // `bits` from 1 to 64.
    void Put(std::uint64_t value, int bits) {
        // Bits above the width would otherwise run into the fields written next.
        if (bits < 64) value &= (std::uint64_t{1} << bits) - 1;
        current |= value << used;
        used += bits;
        if (used < 64) return;
        words.push_back(current);
        used -= 64;
        // The part that did not fit starts the next word: with 60 bits taken, a 16-bit value
        // leaves 4 in the old word and `value >> 4` in the new. When the word filled exactly there
        // is no rest, and shifting a 64-bit value by 64 would be undefined.
        current = used > 0 ? value >> (bits - used) : 0;
    }
    void Flag(bool value) { Put(value ? 1 : 0, 1); }
    void Count(std::size_t value) { Put(value, 16); }
    void Int(int value) { Put(static_cast<std::uint32_t>(value), 32); }

private:
    PositionKeys::Key& words;
    std::uint64_t current = 0;
    int used = 0;  // bits of `current` taken
};
}  // namespace

PositionKeys::PositionKeys(const Content::LevelFile& level)
    : cells(level.cells.size(), FIXED), targetSlots(level.slots.targetSlots) {
    // Has to cover queued and target types as well as those on the board, since a type too wide
    // for `typeBits` would lose its top bits and look like another. A highest type of 6 is stored
    // as 7 and takes 3 bits.
    int maxType = 0;
    for (std::size_t i = 0; i < level.cells.size(); ++i) {
        const Content::LevelFile::Cell& cell = level.cells[i];
        if (!cell.characterType) continue;
        maxType = std::max(maxType, *cell.characterType);
        cells[i] = OCCUPANCY;
        if (cell.element != LevelElements::LevelElementType::None) cells[i] |= COVERABLE;
    }
    for (const Content::LevelFile::Pipe& pipe : level.pipes) {
        for (const int type : pipe.queue) maxType = std::max(maxType, type);
        const Platform::Vector2Int spawn = pipe.SpawnCell();
        if (level.Contains(spawn))
            cells[static_cast<std::size_t>(spawn.x) * static_cast<std::size_t>(level.gridSize.y) +
                  static_cast<std::size_t>(spawn.y)] |= OCCUPANCY | REFILLED;
    }
    for (const int type : level.targets) maxType = std::max(maxType, type);
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] != FIXED) tracked.push_back(i);
    // Types and EMPTY, stored one up.
    typeBits = std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(maxType + 1))));
}

void PositionKeys::Write(const SolverState& state, int minGapFrames, bool withTimes, Key& key) const {
    BitWriter out(key);  // the key is complete when it goes
    // A time already past is the same as any other past one, and one not set yet the same at any frame; without
    // times only whether it is past counts.
    const auto ahead = [&](int frame) {
        // At `now` 100, frame 130 is written as 30 and frame 90 as 0; -1 stays apart from both
        // because the clamp lets nothing else go below 0.
        if (!withTimes)
            out.Flag(frame > state.now);
        else if (frame >= SolverState::NO_DEADLINE)
            out.Int(-1);
        else
            out.Int(std::max(frame - state.now, 0));
    };
    const auto type = [&](std::int8_t value) { out.Put(static_cast<std::uint64_t>(value + 1), typeBits); };
    for (const std::size_t i : tracked) {
        const bool occupied = state.types[i] != SolverState::EMPTY;
        if ((cells[i] & REFILLED) != 0)
            type(state.types[i]);
        else
            out.Flag(occupied);
        // The cover follows the occupancy, so a cover value left behind on an emptied cell cannot
        // split equal positions.
        if ((cells[i] & COVERABLE) != 0 && occupied) out.Put(state.covers[i], 3);
    }
    for (std::size_t p = 0; p < state.released.size(); ++p) {
        out.Count(state.released[p]);
        ahead(state.poppingUntil[p]);
        ahead(state.opensAt[p]);
    }
    for (std::size_t s = 0; s < state.waiting.size(); ++s) {
        type(state.waiting[s]);
        out.Flag(state.arrived[s] != 0);
    }
    // The length goes first because the list varies; walks are written in list order, so the same
    // walks in another order give another key.
    out.Count(state.walks.size());
    for (const SolverWalk& walk : state.walks) {
        if (withTimes) out.Int(walk.end - state.now);
        type(walk.type);
        out.Put(static_cast<std::uint8_t>(walk.slot), 8);
        out.Flag(walk.intoGroup);
        out.Flag(walk.fromBoard);
    }
    out.Count(state.sendOns.size());
    for (const int frame : state.sendOns) ahead(frame);
    out.Put(static_cast<std::uint16_t>(state.group), 16);
    out.Put(state.held, std::clamp(targetSlots, 1, 16));
    out.Flag(state.full);
    ahead(state.readyAt);
    out.Put(static_cast<std::uint16_t>(state.moves), 16);
    // Once the gap has passed, its excess no longer matters: with a gap of 12, taps made 12 and 50
    // frames ago give the same key.
    const int sinceTap = state.now - state.lastTap;
    if (withTimes)
        out.Int(std::min(sinceTap, minGapFrames));
    else
        out.Flag(sinceTap >= minGapFrames);
    // Only whether a countdown runs is kept; positions that differ just in the time left share a
    // key.
    out.Flag(state.deadline != SolverState::NO_DEADLINE);
    out.Flag(state.won);
}

}  // namespace OrcaWorks::TrailKnot::Solver
