#include "session/FixedStepClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

constexpr double STEP = Platform::Engine::FIXED_DELTA_TIME;

// The steps each frame takes over `seconds` of frames that repeat `pattern` (real seconds between frames).
std::vector<int> StepsOver(const std::vector<double>& pattern, double seconds) {
    FixedStepClock clock;
    std::vector<int> steps;
    double real = 0.0;
    for (std::size_t i = 0; real < seconds; ++i) {
        const double elapsed = pattern[i % pattern.size()];
        real += elapsed;
        steps.push_back(clock.StepsFor(elapsed));
    }
    return steps;
}

// The game keeps to real time at any frame rate, and a display about as fast as the step gets one step each
// frame, however unevenly its frames come, so the window does not stutter.
TEST(FixedStepClockTest, StepsKeepToRealTimeAndADisplayAtTheStepsRateGetsOneAFrame) {
    const struct {
        std::string name;
        std::vector<double> pattern;
        int fewest;  // the fewest and most steps a frame may take
        int most;
    } cases[] = {
        {"60 Hz", {1 / 60.0}, 1, 1},     {"60 Hz, uneven", {0.0150, 0.0185, 0.0160, 0.0172}, 1, 1},
        {"59.94 Hz", {1 / 59.94}, 1, 2}, {"30 Hz", {1 / 30.0}, 2, 2},
        {"144 Hz", {1 / 144.0}, 0, 1},   {"20 Hz", {0.05}, 3, 3},
    };
    for (const auto& c : cases) {
        const double seconds = 20.0;
        const std::vector<int> steps = StepsOver(c.pattern, seconds);
        int total = 0;
        for (int s : steps) {
            EXPECT_GE(s, c.fewest) << c.name;
            EXPECT_LE(s, c.most) << c.name;
            total += s;
        }
        double real = 0.0;
        for (std::size_t i = 0; i < steps.size(); ++i) real += c.pattern[i % c.pattern.size()];
        EXPECT_LE(std::abs(total * STEP - real), STEP) << c.name << ": the game drifts from real time";
    }
}

TEST(FixedStepClockTest, AStallIsMadeUpOnlyToTheCatchUpLimitAndTimeDoesNotRunBack) {
    FixedStepClock clock;
    EXPECT_EQ(clock.StepsFor(5.0), static_cast<int>(std::lround(FixedStepClock::MAX_CATCH_UP_SECONDS / STEP)));
    EXPECT_EQ(clock.StepsFor(-1.0), 0);
    EXPECT_EQ(clock.StepsFor(0.0), 0);
    EXPECT_EQ(clock.StepsFor(STEP), 1);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
