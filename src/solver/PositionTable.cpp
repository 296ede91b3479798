/*
 * Keeps each distinct key once, with a number the caller may change. Insert makes room first, then
 * probes from the key's hash to its slot or to an empty one, where Store appends the words to the
 * last block. Slots hold only hash, offset and number, so Grow rearranges them without touching
 * the stored keys.
 */
#include "solver/PositionTable.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace OrcaWorks::TrailKnot::Solver {

namespace {
// Must be a power of two: slots are picked with `size - 1` as a mask, and doubling keeps it so.
constexpr std::size_t FIRST_SLOTS = 1024;

// Folds the high bits into the low ones, which alone choose the slot.
std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}
}  // namespace

std::uint64_t PositionTable::Hash(std::span<const std::uint64_t> key) {
    std::uint64_t hash = key.size();
    for (const std::uint64_t word : key) hash = Mix(hash ^ word) + 0x9e3779b97f4a7c15ULL;
    return hash;
}

bool PositionTable::Matches(const Slot& slot, std::span<const std::uint64_t> key) const {
    const std::uint64_t* stored = blocks[slot.offset / BLOCK_WORDS].data() + slot.offset % BLOCK_WORDS;
    return stored[-1] == key.size() && std::equal(key.begin(), key.end(), stored);
}

std::uint32_t PositionTable::Store(std::span<const std::uint64_t> key) {
    if (key.size() + 1 > BLOCK_WORDS) throw std::length_error("a position's key is too long to keep");
    // A key is never split between blocks, as Matches reads it in one run; words left at a block's
    // end stay unused.
    if (blocks.empty() || blocks.back().size() + key.size() + 1 > BLOCK_WORDS) {
        if (blocks.size() >= UINT32_MAX / BLOCK_WORDS) throw std::length_error("too many positions to keep");
        blocks.emplace_back().reserve(BLOCK_WORDS);
        if (blocks.size() == 1) blocks.back().push_back(0);
    }
    std::vector<std::uint64_t>& block = blocks.back();
    block.push_back(key.size());
    // Taken after the length is pushed, so it points at the first key word: in the third block
    // with 10 words used, 2 * 131072 + 11.
    const auto offset = static_cast<std::uint32_t>((blocks.size() - 1) * BLOCK_WORDS + block.size());
    block.insert(block.end(), key.begin(), key.end());
    return offset;
}

PositionTable::Entry PositionTable::Insert(std::span<const std::uint64_t> key, int value) {
    // At most three quarters full, so that a probe meets an empty slot soon.
    if ((count + 1) * 4 > slots.size() * 3) Grow();
    const std::uint64_t hash = Hash(key);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots[at];
        if (slot.offset == 0) {
            slot = {hash, Store(key), value};
            ++count;
            return {true, slot.value};
        }
        // Equal hashes do not prove equal keys, so the words decide; `value` is then ignored and
        // the stored number returned.
        if (slot.hash == hash && Matches(slot, key)) return {false, slot.value};
    }
}

void PositionTable::Grow() {
    std::vector<Slot> old = std::move(slots);
    slots.assign(std::max(FIRST_SLOTS, old.size() * 2), Slot{});
    const std::size_t mask = slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.offset == 0) continue;
        std::size_t at = slot.hash & mask;
        while (slots[at].offset != 0) at = (at + 1) & mask;
        slots[at] = slot;
    }
}

}  // namespace OrcaWorks::TrailKnot::Solver
