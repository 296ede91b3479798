// The positions a search has met, each with a number (the most time it had left there), in packed keys kept
// end to end in blocks: a few words per position instead of a string and a node each, and no block is ever
// copied as the table grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace OrcaWorks::TrailKnot::Solver {

class PositionTable {
public:
    // Adds `key` with `value` unless it is there already. Either way the key's number is returned, to be read or
    // changed; it stays valid until the next call.
    struct Entry {
        bool added;
        int& value;
    };
    Entry Insert(std::span<const std::uint64_t> key, int value);
    std::size_t Size() const { return count; }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t offset = 0;  // where the key's words begin: block * BLOCK_WORDS + index; 0 for an empty slot
        int value = 0;
    };
    static constexpr std::size_t BLOCK_WORDS = std::size_t{1} << 17;

    static std::uint64_t Hash(std::span<const std::uint64_t> key);
    bool Matches(const Slot& slot, std::span<const std::uint64_t> key) const;
    std::uint32_t Store(std::span<const std::uint64_t> key);
    void Grow();

    std::vector<Slot> slots;  // open addressing, a power of two long
    // Each key's length, then its words; the first block starts with a word of no key, so no key is at 0.
    std::vector<std::vector<std::uint64_t>> blocks;
    std::size_t count = 0;
};

}  // namespace OrcaWorks::TrailKnot::Solver
