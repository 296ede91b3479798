/*
 * Checks how long a frame may last, given the share of the screen that was just drawn. After
 * returns the time to wait until and whether input may end the wait early; the tests pass a fixed
 * start time, so they neither sleep nor read a clock. The target rate lives in Application and is
 * set before the pacer is asked, while the pacer itself keeps track of unchanged frames from call
 * to call, so cases that must not share that history use separate pacers.
 */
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
    // One second divided by the rate, cut to whole nanoseconds: 1 s / 60 = 16,666,666 ns. The
    // tolerance of one microsecond below leaves room for rounding.
    const Case cases[] = {{60, 16'666'666ns}, {30, 33'333'333ns}, {144, 6'944'444ns}, {1, 1s}};
    const Clock::time_point start{};
    for (const Case& c : cases) {
        Platform::Application::SetTargetFrameRate(c.rate);
        FramePacer pacer;
        const FramePacer::Wait wait = pacer.After(start, 1.0f);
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
        EXPECT_FALSE(pacer.After(start, 0.0f).endsOnInput);
    // The loop used up the IDLE_AFTER_FRAMES unchanged frames that do not yet count as still; this
    // one more is the first that does.
    const FramePacer::Wait still = pacer.After(start, 0.0f);
    EXPECT_TRUE(still.endsOnInput);
    EXPECT_EQ(still.until, start + FramePacer::IDLE_FRAME_TIME);
    EXPECT_FALSE(pacer.After(start, 1.0f).endsOnInput) << "a new picture ends the still spell";
    // A rate slower than the still screen's look keeps its own period.
    Platform::Application::SetTargetFrameRate(10);
    for (int frame = 0; frame <= FramePacer::IDLE_AFTER_FRAMES; ++frame) pacer.After(start, 0.0f);
    EXPECT_EQ(pacer.After(start, 0.0f).until, start + 100ms);
}

TEST_F(FramePacerTest, ALoneChangeOnAStillScreenKeepsItStillAndAMovingOneWakesIt) {
    Platform::Application::SetTargetFrameRate(60);
    const Clock::time_point start{};
    const auto stillPacer = [&start] {
        FramePacer pacer;
        // One call more than IDLE_AFTER_FRAMES, so the returned pacer is already still.
        for (int frame = 0; frame <= FramePacer::IDLE_AFTER_FRAMES; ++frame) pacer.After(start, 0.0f);
        return pacer;
    };
    FramePacer ticking = stillPacer();
    EXPECT_FALSE(ticking.After(start, 0.5f).endsOnInput) << "the change is looked at again at the full rate";
    EXPECT_TRUE(ticking.After(start, 0.0f).endsOnInput) << "and nothing followed it: still again at once";
    FramePacer moving = stillPacer();
    moving.After(start, 0.5f);
    moving.After(start, 0.5f);  // it moves on: an animation
    // Two changes in a row ended the still spell, so the full count of unchanged frames is needed
    // again, unlike after the lone change.
    for (int frame = 0; frame < FramePacer::IDLE_AFTER_FRAMES; ++frame)
        EXPECT_FALSE(moving.After(start, 0.0f).endsOnInput) << frame;
}

TEST_F(FramePacerTest, FramesThatChangeASmallPartOfTheScreenKeepToTheSmallChangeRate) {
    struct Case {
        int targetRate;
        float drawnShare;
        Clock::duration frame;
    };
    const Clock::duration small = FramePacer::FrameTime(FramePacer::SMALL_CHANGE_RATE);
    // A share equal to SMALL_CHANGE_SHARE already gets the full rate, so only shares below it are
    // slowed.
    const Case cases[] = {{60, 0.02f, small},
                          {60, FramePacer::SMALL_CHANGE_SHARE, FramePacer::FrameTime(60)},
                          {60, 1.0f, FramePacer::FrameTime(60)},
                          {20, 0.02f, FramePacer::FrameTime(20)}};  // a slower rate keeps its own period
    const Clock::time_point start{};
    for (const Case& c : cases) {
        Platform::Application::SetTargetFrameRate(c.targetRate);
        FramePacer pacer;
        EXPECT_EQ(pacer.After(start, c.drawnShare).until, start + c.frame) << c.targetRate << ' ' << c.drawnShare;
    }
}

}  // namespace
}  // namespace OrcaWorks::Frontend
