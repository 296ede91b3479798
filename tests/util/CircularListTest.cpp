/*
 * Pins the neighbour lookup of CircularList: GetBack(i) yields the element before position i and
 * GetFront(i) the one after it. Both wrap around at the ends, but a position outside the list
 * throws std::out_of_range instead of wrapping.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "util/CircularList.h"

namespace OrcaWorks::Utility {
namespace {

TEST(CircularListTest, NeighboursWrapAroundAtBothEnds) {
    const CircularList<char> list = {'a', 'b', 'c'};
    EXPECT_EQ(list.GetBack(0), 'c');
    EXPECT_EQ(list.GetBack(1), 'a');
    EXPECT_EQ(list.GetBack(2), 'b');
    EXPECT_EQ(list.GetFront(0), 'b');
    EXPECT_EQ(list.GetFront(2), 'a');
}

TEST(CircularListTest, OneElementIsItsOwnNeighbour) {
    CircularList<int> list;
    list.push_back(42);
    EXPECT_EQ(list.GetBack(0), 42);
    EXPECT_EQ(list.GetFront(0), 42);
}

TEST(CircularListTest, PositionsOutsideTheListThrow) {
    CircularList<int> list = {1, 2};
    EXPECT_THROW(list.GetBack(2), std::out_of_range);
    EXPECT_THROW(list.GetFront(2), std::out_of_range);
    // An empty list has no valid position, so even 0 throws.
    EXPECT_THROW(CircularList<int>().GetBack(0), std::out_of_range);
    EXPECT_THROW(CircularList<int>().GetFront(0), std::out_of_range);
}

}  // namespace
}  // namespace OrcaWorks::Utility
