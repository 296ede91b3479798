// When the save system writes to disk and reads back: every 90 seconds of game time, on pause, on resume.
#include <gtest/gtest.h>

#include <string>

#include "persistence/KeeperSystem.h"
#include "persistence/SaveSystem.h"
#include "platform/engine/Engine.h"
#include "platform/storage/FileSystem.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::FileSystem;
using Platform::Time;
using Testing::KeeperSystem;

class SaveScheduleTest : public Testing::SaveTest {};

struct PeriodCase {
    const char* name;
    float timeScale;
    int frames;  // fixed steps until 90 seconds of game time have passed
};

class PeriodicSaveTest : public SaveScheduleTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodicSaveTest, TheFileIsWrittenAfterNinetySecondsOfGameTimeAndAgainAfterEachNinetyMore) {
    Time::SetTimeScale(GetParam().timeScale);
    Keeper().level = 42;

    RunFrames(GetParam().frames - 1);
    EXPECT_FALSE(SaveSystem::HasSave());
    RunFrames(1);
    ASSERT_TRUE(SaveSystem::HasSave());
    EXPECT_EQ(std::get<int>(ReadSaveFile().at(KeeperSystem::LEVEL_KEY)), 42) << "the systems were saved first";
    EXPECT_TRUE(FileSystem::FileExists(PreferenceFile())) << "the backup was flushed";

    FileSystem::DeleteFile(SaveFile());
    RunFrames(GetParam().frames - 1);
    EXPECT_FALSE(SaveSystem::HasSave());
    RunFrames(1);
    EXPECT_TRUE(SaveSystem::HasSave());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, PeriodicSaveTest,
                         ::testing::Values(PeriodCase{"Normal", 1.0f, 90 * 60}, PeriodCase{"Half", 0.5f, 180 * 60},
                                           PeriodCase{"Double", 2.0f, 45 * 60}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SaveScheduleTest, PausingWritesEverySystemToDiskAtOnce) {
    Keeper().level = 5;
    RunFrames(10);
    Pause();

    ASSERT_TRUE(SaveSystem::HasSave());
    EXPECT_EQ(std::get<int>(ReadSaveFile().at(KeeperSystem::LEVEL_KEY)), 5);
    EXPECT_TRUE(FileSystem::FileExists(PreferenceFile()));
}

TEST_F(SaveScheduleTest, TheFirstResumeIsSkippedAndLaterOnesReloadAndRestartTheCount) {
    SaveLevelAndRestart(5);
    KeeperSystem& keeper = Keeper();
    ASSERT_EQ(keeper.level, 5);
    keeper.level = 9;

    Resume();  // the one the platform reports at start-up
    EXPECT_EQ(keeper.level, 9);
    EXPECT_EQ(keeper.postLoads, 1);

    FileSystem::DeleteFile(SaveFile());  // so the next periodic write shows
    RunFrames(60 * 60);
    Resume();
    EXPECT_EQ(keeper.level, 5) << "reloaded, here from the backup";
    EXPECT_EQ(keeper.postLoads, 2);

    RunFrames(60 * 60);
    EXPECT_FALSE(SaveSystem::HasSave()) << "the 90 seconds count again from the resume";
    RunFrames(30 * 60);
    EXPECT_TRUE(SaveSystem::HasSave());
}

}  // namespace
}  // namespace OrcaWorks::Systems
