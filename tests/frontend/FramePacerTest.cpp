#include "frontend/FramePacer.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Frontend {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

using FramePacerTest = Testing::EngineTest;

TEST_F(FramePacerTest, AFrameLastsOnePeriodOfTheTargetFrameRateWhateverPacesTheDisplay) {
    struct Case {
        int rate;
        Clock::duration frame;
    };
    const Case cases[] = {{60, 16'666'666ns}, {30, 33'333'333ns}, {144, 6'944'444ns}, {1, 1s}};
    const Clock::time_point start{};
    for (const Case& c : cases) {
        Platform::Application::SetTargetFrameRate(c.rate);
        FramePacer pacer;
        const FramePacer::Wait wait = pacer.After(start, true);
        EXPECT_NEAR(std::chrono::duration<double>(wait.until - start).count(),
                    std::chrono::duration<double>(c.frame).count(), 1e-6)
            << c.rate;
        EXPECT_FALSE(wait.endsOnInput) << "a moving screen keeps to the rate, input or not";
    }
}

TEST_F(FramePacerTest, AStillScreenIsLookedAtLessOftenAndInputWakesIt) {
    Platform::Application::SetTargetFrameRate(60);
    FramePacer pacer;
    const Clock::time_point start{};
    for (int frame = 0; frame < FramePacer::IDLE_AFTER_FRAMES; ++frame)
        EXPECT_FALSE(pacer.After(start, false).endsOnInput);
    const FramePacer::Wait still = pacer.After(start, false);
    EXPECT_TRUE(still.endsOnInput);
    EXPECT_EQ(still.until, start + FramePacer::IDLE_FRAME_TIME);
    EXPECT_FALSE(pacer.After(start, true).endsOnInput) << "a new picture ends the still spell";
    // A rate slower than the still screen's look keeps its own period.
    Platform::Application::SetTargetFrameRate(10);
    for (int frame = 0; frame <= FramePacer::IDLE_AFTER_FRAMES; ++frame) pacer.After(start, false);
    EXPECT_EQ(pacer.After(start, false).until, start + 100ms);
}

}  // namespace
}  // namespace OrcaWorks::Frontend
