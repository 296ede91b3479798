/*
 * Checks that overlapping slow-downs do not stack: the newer one sets both the scale and the
 * moment it returns to 1.
 */
#include <gtest/gtest.h>

#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "services/TimeScaleSystem.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

class TimeScaleSystemTest : public Testing::FrameworkTest {};

TEST_F(TimeScaleSystemTest, ASecondSlowDownReplacesTheFirstWhoseRestoreNeverRuns) {
    CreateRegistry();
    auto* timeScale = Orca::GetSystem<TimeScaleSystem>();
    timeScale->SetSlower(0.2f, 1.0f);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 0.2f);
    Platform::Engine::Current().RunSeconds(0.5);
    timeScale->SetSlower(0.5f, 1.0f);
    // Now at 1.25 s: the first restore was due at 1.0 s, the second is due at 0.5 + 1.0 = 1.5 s,
    // which the next run passes.
    Platform::Engine::Current().RunSeconds(0.75);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 0.5f) << "the first slow-down would have ended here";
    Platform::Engine::Current().RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Platform::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace OrcaWorks::Systems
