// Fingers of a touch screen get small pointer ids that stay theirs while they are down.
#include "platform/input/FingerPointers.h"

#include <gtest/gtest.h>

#include <optional>

namespace OrcaWorks::Platform {
namespace {

TEST(FingerPointersTest, EachFingerDownTakesTheLowestFreeIdAndKeepsItUntilReleased) {
    FingerPointers fingers(1);
    EXPECT_EQ(fingers.Press(9001), 1);
    EXPECT_EQ(fingers.Press(42), 2);
    EXPECT_EQ(fingers.Press(9001), 1) << "seen down again, it keeps its id";
    fingers.Release(9001);
    EXPECT_EQ(fingers.Find(9001), std::nullopt);
    EXPECT_EQ(fingers.Find(42), std::optional<int>(2));
    EXPECT_EQ(fingers.Press(7), 1) << "the freed id is taken again";
    EXPECT_EQ(fingers.Press(8), 3);
    fingers.Release(12345);  // a finger never seen down changes nothing
    EXPECT_EQ(fingers.Press(9), 4);
}

}  // namespace
}  // namespace OrcaWorks::Platform
