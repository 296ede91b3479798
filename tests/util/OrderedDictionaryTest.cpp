/*
 * Pins a dictionary that is looked up by key but enumerates in insertion order. The tests go from
 * order under overwrites and removals, through failed lookups, to copies, moves and bulk loading
 * with CopyFrom, and end with cell coordinates as keys. PairsOf flattens a dictionary into a
 * vector, so one comparison covers keys, values and order.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector2.h"
#include "util/OrderedDictionary.h"

namespace OrcaWorks::Utility {
namespace {

using Names = OrderedDictionary<std::string, int>;
using Platform::Vector2Int;

std::vector<std::pair<std::string, int>> PairsOf(const Names& names) {
    std::vector<std::pair<std::string, int>> pairs;
    for (const auto& [key, value] : names) pairs.emplace_back(key, value);
    return pairs;
}

TEST(OrderedDictionaryTest, EnumeratesInInsertionOrderThroughOverwritesAndRemovals) {
    Names names;
    // The keys are not added alphabetically, so a container that sorts them would fail the
    // comparison below.
    names.Add("zeta", 1);
    names["alpha"] = 2;
    names.Add("mid", 3);
    names.Add("beta", 4);

    names["zeta"] = 10;  // an overwrite keeps the key's place
    EXPECT_TRUE(names.Remove("mid"));
    EXPECT_FALSE(names.Remove("mid"));
    names["mid"] = 30;  // back at the end

    const std::vector<std::pair<std::string, int>> expected = {{"zeta", 10}, {"alpha", 2}, {"beta", 4}, {"mid", 30}};
    EXPECT_EQ(PairsOf(names), expected);
    EXPECT_EQ(names.Keys(), (std::vector<std::string>{"zeta", "alpha", "beta", "mid"}));
    EXPECT_EQ(names.Values(), (std::vector<int>{10, 2, 4, 30}));
    EXPECT_EQ(names.Count(), 4u);
}

TEST(OrderedDictionaryTest, LookupsFollowTheStandardDictionaryContract) {
    Names names;
    names.Add("one", 1);

    // A rejected Add must leave the stored 1 in place, unlike the indexer, which overwrites.
    EXPECT_THROW(names.Add("one", 100), std::invalid_argument);
    EXPECT_EQ(names.at("one"), 1);
    EXPECT_THROW(names.at("two"), std::out_of_range);
    EXPECT_THROW(static_cast<const Names&>(names).at("two"), std::out_of_range);

    // -1 differs from the default 0, so a failed lookup that wrote to its output would be noticed.
    int value = -1;
    EXPECT_FALSE(names.TryGetValue("two", value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(names.TryGetValue("one", value));
    EXPECT_EQ(value, 1);

    EXPECT_FALSE(names.ContainsKey("two"));
    EXPECT_EQ(names["two"], 0);  // the indexer adds a missing key with a default value
    EXPECT_TRUE(names.ContainsKey("two"));

    names.Clear();
    EXPECT_EQ(names.Count(), 0u);
    EXPECT_FALSE(names.ContainsKey("one"));
}

TEST(OrderedDictionaryTest, CopiesAndMovesKeepTheirOwnIndex) {
    Names original;
    original.Add("a", 1);
    original.Add("b", 2);

    Names copy = original;
    // Both changes would show in the copy if its lookup still referred to the original's entries.
    original["a"] = 100;
    original.Remove("b");
    EXPECT_EQ(copy.at("a"), 1);
    EXPECT_EQ(copy.at("b"), 2);
    EXPECT_TRUE(copy.Remove("b"));
    EXPECT_EQ(copy.Keys(), std::vector<std::string>{"a"});

    Names assigned;
    assigned = copy;
    copy.Clear();
    EXPECT_EQ(assigned.at("a"), 1);

    Names moved = std::move(assigned);
    // Adding and then removing shows that the lookup moved along with the entries: a is still
    // found, and c lands behind it.
    moved.Add("c", 3);
    EXPECT_EQ(moved.Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(moved.Remove("a"));
}

TEST(OrderedDictionaryTest, CopyFromTakesAnyPairRangeInItsOrder) {
    Names names;
    names.Add("old", 1);

    const std::vector<std::pair<std::string, int>> pairs = {{"b", 1}, {"a", 2}, {"b", 3}};
    names.CopyFrom(pairs);
    // The second b overwrites the first in place: b=1, a=2, then b=3 gives b=3, a=2. The earlier
    // key old is gone because the contents are replaced, not merged.
    EXPECT_EQ(PairsOf(names), (std::vector<std::pair<std::string, int>>{{"b", 3}, {"a", 2}}));

    // std::map hands out its pairs sorted by key, so x comes first although y is listed first.
    names.CopyFrom(std::map<std::string, int>{{"y", 1}, {"x", 2}});
    EXPECT_EQ(names.Keys(), (std::vector<std::string>{"x", "y"}));

    // Clearing the target before reading the source would lose everything here, since both are one
    // object.
    names.CopyFrom(names);  // copying from itself keeps the contents
    EXPECT_EQ(names.Keys(), (std::vector<std::string>{"x", "y"}));

    const Names constructed(pairs);
    EXPECT_EQ(constructed.at("b"), 3);
}

TEST(OrderedDictionaryTest, CellCoordinatesKeepColumnByColumnOrder) {
    OrderedDictionary<Vector2Int, int> cells;
    std::vector<Vector2Int> created;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 9; ++y) {
            // The value encodes both coordinates, so swapped ones are caught: {6, 8} gives 608,
            // while {8, 6} would give 806.
            cells.Add({x, y}, x * 100 + y);
            created.push_back({x, y});
        }

    EXPECT_EQ(cells.Keys(), created);
    EXPECT_EQ(cells.at({6, 8}), 608);
    EXPECT_EQ(cells.at({3, 0}), 300);
    EXPECT_FALSE(cells.ContainsKey({7, 0}));
}

}  // namespace
}  // namespace OrcaWorks::Utility
