#include "session/LevelPaceFinder.h"

#include <gtest/gtest.h>

#include <vector>

namespace OrcaWorks::TrailKnot::Session {
namespace {

// The gaps between taps tried below a first one: whole steps from the solver's own half a second, never one
// per step of a long first gap.
TEST(LevelPaceFinder, StepsDownFromTheFirstGapInWholeStepsOfTheSolversGap) {
    struct Case {
        double start;
        std::vector<double> gaps;
    };
    const Case cases[] = {
        {0.5, {0.5, 0.45, 0.4, 0.35, 0.3, 0.25, 0.2, 0.15, 0.1}},
        {0.52, {0.52, 0.5, 0.45, 0.4, 0.35, 0.3, 0.25, 0.2, 0.15, 0.1}},
        {0.3, {0.3, 0.25, 0.2, 0.15, 0.1}},
        {0.27, {0.27, 0.25, 0.2, 0.15, 0.1}},
        {60, {60, 0.5, 0.45, 0.4, 0.35, 0.3, 0.25, 0.2, 0.15, 0.1}},
        {0.1, {0.1}},
        {0.0, {0.0}},
    };
    for (const Case& c : cases) {
        const std::vector<double> gaps = LevelPaceFinder::Gaps(c.start);
        ASSERT_EQ(gaps.size(), c.gaps.size()) << c.start << ": " << ::testing::PrintToString(gaps);
        for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], c.gaps[i], 1e-9) << c.start;
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
