// The table of positions a search has met: every key comes back with its own number, however many there are.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "solver/PositionTable.h"

namespace OrcaWorks::TrailKnot::Solver {
namespace {

std::vector<std::uint64_t> KeyOf(int i) {
    // Lengths from 1 to 7 words; keys that differ only in trailing zero words must stay apart.
    std::vector<std::uint64_t> key(static_cast<std::size_t>(i % 7 + 1), 0);
    key.front() = static_cast<std::uint64_t>(i / 7);
    return key;
}

TEST(PositionTableTest, KeepsEveryKeyWithItsNumberThroughGrowthAndAcrossBlocks) {
    PositionTable table;
    constexpr int KEYS = 300'000;  // some millions of words: several blocks and many doublings
    for (int i = 0; i < KEYS; ++i) {
        const PositionTable::Entry entry = table.Insert(KeyOf(i), i);
        ASSERT_TRUE(entry.added) << i;
    }
    EXPECT_EQ(table.Size(), static_cast<std::size_t>(KEYS));
    for (int i = 0; i < KEYS; i += 997) {
        const PositionTable::Entry entry = table.Insert(KeyOf(i), -1);
        ASSERT_FALSE(entry.added) << i;
        EXPECT_EQ(entry.value, i);
        entry.value = i + 1;  // the number is the table's own, to be changed in place
        EXPECT_EQ(table.Insert(KeyOf(i), -1).value, i + 1);
    }
    EXPECT_EQ(table.Size(), static_cast<std::size_t>(KEYS));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Solver
