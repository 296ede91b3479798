/*
 * Compares the zigzag made from a route with points worked out by hand. With three or more points
 * the path starts at the route's second point, and each later segment adds its midpoint, pushed
 * 0.2 sideways, and then its end. Shorter routes come back unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "slots/PathHelper.h"

namespace OrcaWorks::TrailKnot::Paths {
namespace {

using Platform::Vector3;
using Points = std::vector<Vector3>;

struct ZigzagCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    Points route;
    Points expected;
};

class ZigzagPathTest : public ::testing::TestWithParam<ZigzagCase> {};

TEST_P(ZigzagPathTest, BendsEverySegmentAfterTheFirstToAlternatingSides) {
    const Points path = PathHelper::ZigzagPath(GetParam().route);
    // Stops the test on a length mismatch, as the loop below indexes both lists by the path's
    // size.
    ASSERT_EQ(path.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, GetParam().expected[i].x, 1e-6f) << i;
        EXPECT_NEAR(path[i].y, GetParam().expected[i].y, 1e-6f) << i;
        EXPECT_NEAR(path[i].z, GetParam().expected[i].z, 1e-6f) << i;
    }
}

// A route of n >= 3 points gives 2n - 3: five points make seven. A repeated point has no direction
// to turn sideways from, so its midpoint stays put.
INSTANTIATE_TEST_SUITE_P(
    Routes, ZigzagPathTest,
    ::testing::Values(
        ZigzagCase{"Empty", {}, {}}, ZigzagCase{"OneCell", {{1, 0, 2}}, {{1, 0, 2}}},
        ZigzagCase{"TwoPointsKeepTheirFirst", {{0, 0, 0}, {0, 0, 1}}, {{0, 0, 0}, {0, 0, 1}}},
        // cross(p1 - p2, up) = cross((-1,0,0), up) = (0,0,-1): the bend of an even index leans to -z.
        ZigzagCase{"ThreePoints", {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {{0, 0, 1}, {0.5f, 0, 0.8f}, {1, 0, 1}}},
        ZigzagCase{"TurnsAlternate",
                   {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 2}, {2, 0, 2}},
                   {{0, 0, 1}, {0.2f, 0, 1.5f}, {0, 0, 2}, {0.5f, 0, 2.2f}, {1, 0, 2}, {1.5f, 0, 1.8f}, {2, 0, 2}}},
        ZigzagCase{"LongSegmentsBendAsFarAsShortOnes",
                   {{0, 0.5f, 0}, {0, 0.5f, 3}, {0, 0.5f, 7}},
                   {{0, 0.5f, 3}, {0.2f, 0.5f, 5}, {0, 0.5f, 7}}},
        ZigzagCase{"RepeatedPointBendsNowhere", {{0, 0, 0}, {1, 0, 1}, {1, 0, 1}}, {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}}}),
    [](const ::testing::TestParamInfo<ZigzagCase>& param) { return param.param.name; });

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Paths
