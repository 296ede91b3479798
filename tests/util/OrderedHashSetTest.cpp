/*
 * Checks a set that keeps first-insertion order and compares by content with other ranges. One
 * table applies each modifying operation to {1, 2, 3, 4} and checks the resulting order; another
 * compares {1, 2, 3} with ranges that may hold duplicates. A separate test passes a set to its own
 * operations, where source and target are the same object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "util/OrderedHashSet.h"

namespace OrcaWorks::Utility {
namespace {

using Set = OrderedHashSet<int>;
using Elements = std::vector<int>;

Elements ElementsOf(const Set& set) { return Elements(set.begin(), set.end()); }

TEST(OrderedHashSetTest, KeepsFirstInsertionOrder) {
    Set set;
    EXPECT_TRUE(set.Add(30));
    EXPECT_TRUE(set.Add(10));
    EXPECT_FALSE(set.Add(30));
    EXPECT_TRUE(set.Add(20));
    EXPECT_TRUE(set.Remove(10));
    EXPECT_FALSE(set.Remove(10));
    // The removal forgot the old place, so 10 now goes to the end, behind 20.
    set.Add(10);

    EXPECT_EQ(ElementsOf(set), (Elements{30, 20, 10}));
    EXPECT_TRUE(set.Contains(20));
    EXPECT_EQ(set.Count(), 3u);
}

TEST(OrderedHashSetTest, ModifyingOperations) {
    struct Case {
        const char* name;
        std::function<void(Set&, const Elements&)> apply;
        Elements other;
        Elements expected;  // starting from {1, 2, 3, 4}
    };
    // Survivors keep the set's own order: IntersectWith gives {2, 4} although the argument lists 4
    // first. New elements follow in the argument's order. In SymmetricExceptWith 2 drops out, 6
    // and 5 are appended, and the repeated 6 must not cancel the first.
    const std::vector<Case> cases = {
        {"UnionWith", [](Set& s, const Elements& o) { s.UnionWith(o); }, {5, 2, 6, 5}, {1, 2, 3, 4, 5, 6}},
        {"ExceptWith", [](Set& s, const Elements& o) { s.ExceptWith(o); }, {3, 9, 1}, {2, 4}},
        {"IntersectWith", [](Set& s, const Elements& o) { s.IntersectWith(o); }, {4, 9, 2}, {2, 4}},
        {"SymmetricExceptWith",
         [](Set& s, const Elements& o) { s.SymmetricExceptWith(o); },
         {6, 2, 5, 6},
         {1, 3, 4, 6, 5}},
        {"CopyFrom", [](Set& s, const Elements& o) { s.CopyFrom(o); }, {7, 7, 8}, {7, 8}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh set, so no result carries over into the next.
        Set set(Elements{1, 2, 3, 4});
        c.apply(set, c.other);
        EXPECT_EQ(ElementsOf(set), c.expected) << c.name;
        // Enumeration shows only the stored sequence; Contains checks that the lookup still agrees
        // with it after the operation.
        for (int element : c.expected) EXPECT_TRUE(set.Contains(element)) << c.name << ' ' << element;
    }
}

TEST(OrderedHashSetTest, ModifyingOperationsWithItself) {
    Set set(Elements{1, 2, 3});
    // An operation that changed the set while walking its argument would be iterating over
    // elements that move beneath it.
    set.UnionWith(set);
    EXPECT_EQ(ElementsOf(set), (Elements{1, 2, 3}));
    set.IntersectWith(set);
    EXPECT_EQ(ElementsOf(set), (Elements{1, 2, 3}));
    set.CopyFrom(set);
    EXPECT_EQ(ElementsOf(set), (Elements{1, 2, 3}));
    // Every element is in both operands, so nothing is left.
    set.SymmetricExceptWith(set);
    EXPECT_EQ(set.Count(), 0u);

    // Refills the set emptied above, so that ExceptWith has something to remove.
    set.UnionWith(Elements{1, 2});
    set.ExceptWith(set);
    EXPECT_EQ(set.Count(), 0u);
}

TEST(OrderedHashSetTest, Comparisons) {
    struct Case {
        Elements other;  // compared with {1, 2, 3}
        bool subset, properSubset, superset, properSuperset, overlaps, equals;
    };
    // Sizes must be compared by distinct elements: counting {3, 3, 2, 1} as 4 would make {1, 2, 3}
    // a proper subset of it. An empty range is a proper subset of the set but overlaps nothing.
    const std::vector<Case> cases = {
        {{1, 2, 3}, true, false, true, false, true, true},
        {{3, 3, 2, 1}, true, false, true, false, true, true},  // duplicates count once
        {{1, 2, 3, 4}, true, true, false, false, true, false},
        {{1, 2}, false, false, true, true, true, false},
        {{2, 2}, false, false, true, true, true, false},
        {{3, 9}, false, false, false, false, true, false},
        {{7, 8}, false, false, false, false, false, false},
        {{}, false, false, true, true, false, false},
    };
    const Set set(Elements{1, 2, 3});
    for (const Case& c : cases) {
        const std::string name = ::testing::PrintToString(c.other);
        EXPECT_EQ(set.IsSubsetOf(c.other), c.subset) << name;
        EXPECT_EQ(set.IsProperSubsetOf(c.other), c.properSubset) << name;
        EXPECT_EQ(set.IsSupersetOf(c.other), c.superset) << name;
        EXPECT_EQ(set.IsProperSupersetOf(c.other), c.properSuperset) << name;
        EXPECT_EQ(set.Overlaps(c.other), c.overlaps) << name;
        EXPECT_EQ(set.SetEquals(c.other), c.equals) << name;
    }
    // The empty set is a subset of any range, but a proper one only if that range has an element.
    EXPECT_TRUE(Set().IsSubsetOf(Elements{}));
    EXPECT_FALSE(Set().IsProperSubsetOf(Elements{}));
    EXPECT_TRUE(Set().IsProperSubsetOf(Elements{1}));
}

}  // namespace
}  // namespace OrcaWorks::Utility
