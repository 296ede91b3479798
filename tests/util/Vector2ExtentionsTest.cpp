/*
 * Checks the Vector2 helpers for a range test and for lifting a pair into 3D, using exact
 * comparisons.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/math/Vector2.h"
#include "util/Vector2Extentions.h"

namespace OrcaWorks::Utility {
namespace {

using Platform::Vector2;

TEST(Vector2ExtentionsTest, IsInBetweenIncludesBothEndsInEitherOrder) {
    struct Case {
        // The ends are x and y, in either order.
        Vector2 range;
        float value;
        bool inside;
    };
    // {3, 1} accepts 1 and 3 but rejects 0.999 and 3.001; {2, 2} holds just 2.
    const std::vector<Case> cases = {
        {{3, 1}, 1, true},     {{3, 1}, 3, true},       {{3, 1}, 2, true},       {{1, 3}, 1, true},
        {{1, 3}, 3, true},     {{3, 1}, 0.999f, false}, {{3, 1}, 3.001f, false}, {{2, 2}, 2, true},
        {{2, 2}, 2.5f, false}, {{-1, -4}, -2, true},
    };
    // EXPECT_EQ carries on after a mismatch, so the streamed range and value identify the failing
    // row.
    for (const Case& c : cases)
        EXPECT_EQ(Vector2Extentions::IsInBetween(c.range, c.value), c.inside)
            << '(' << c.range.x << ", " << c.range.y << ") " << c.value;
}

TEST(Vector2ExtentionsTest, PlacesTheComponentsInTheNamedPlane) {
    EXPECT_EQ(Vector2Extentions::GetVector3AsXY({2, 5}), (Platform::Vector3{2, 5, 0}));
    EXPECT_EQ(Vector2Extentions::GetVector3AsXZ({2, 5}), (Platform::Vector3{2, 0, 5}));
}

}  // namespace
}  // namespace OrcaWorks::Utility
