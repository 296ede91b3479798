// When the save system writes to disk and reads back: every 90 seconds of game time, on pause, on resume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/KeeperSystem.h"
#include "persistence/SaveSystem.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/FileSizeLimit.h"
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

TEST_F(SaveScheduleTest, ThePlatformHearsOfEachSaveOnceItsFilesAreWritten) {
    // A platform that keeps the data directory elsewhere too copies it then: everything must already be there.
    Keeper().level = 7;
    std::vector<bool> filesThere;
    Platform::DataDirectory::SetSavedListener(
        [&] { filesThere.push_back(SaveSystem::HasSave() && FileSystem::FileExists(PreferenceFile())); });
    RunFrames(90 * 60 - 1);
    EXPECT_TRUE(filesThere.empty()) << "nothing was saved yet";
    RunFrames(1);
    Pause();
    Platform::DataDirectory::SetSavedListener({});
    EXPECT_EQ(filesThere, (std::vector<bool>{true, true})) << "the periodic save, then the pause's";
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

TEST_F(SaveScheduleTest, AFailedPeriodicSaveIsLoggedWithItsCauseAndTheNextPeriodTriesAgain) {
    Keeper().level = 3;
    Saves().Set("Orca.Keeper.Name", std::string("\xff\xfe"));  // cannot be written as JSON

    RunFrames(90 * 60);
    EXPECT_FALSE(SaveSystem::HasSave());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "Saving to disk failed, nothing was written: Cannot write save data as JSON: "
                             "[json.exception.type_error.316] invalid UTF-8 byte at index 0: 0xFF"));

    Saves().Set("Orca.Keeper.Name", std::string("Ada"));
    RunFrames(90 * 60);
    ASSERT_TRUE(SaveSystem::HasSave());
    EXPECT_EQ(std::get<int>(ReadSaveFile().at(KeeperSystem::LEVEL_KEY)), 3);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.rfind("Routine failed", 0), std::string::npos);
}

// Steps of a session as the platform and the disk can order them.
enum class Step {
    Advance,        // the player reaches the next level
    Pause,          // the window loses focus: everything is written
    FailingPause,   // the same, but the disk is full: neither the file nor the preferences can be written
    FileWriteLost,  // the same, but only the save file's write failed: the backup was flushed
    Periodic,       // 90 seconds of play pass
    Resume,         // the window gets focus again
    Restart,        // the application ends (without a pause) and starts again
};

struct OrderCase {
    const char* name;
    std::vector<Step> steps;
};

class SaveOrderTest : public SaveScheduleTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SaveOrderTest, SavedProgressNeverGoesBackwards) {
    SaveLevelAndRestart(1);
    int reached = Keeper().level;
    int durable = reached;  // what a restart must come back to: the last write that reached the disk
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step step = GetParam().steps[i];
        switch (step) {
            case Step::Advance: Keeper().level = ++reached; break;
            case Step::Pause:
                Pause();
                durable = reached;
                break;
            case Step::FailingPause: {
                const Platform::Testing::FileSizeLimit diskFull(64);
                Pause();
                break;
            }
            case Step::FileWriteLost: {
                const auto before = FileSystem::ReadAllBytes(SaveFile());
                Pause();
                FileSystem::WriteAllBytes(SaveFile(), before);
                durable = reached;
                break;
            }
            case Step::Periodic:
                RunFrames(90 * 60);
                durable = reached;
                break;
            case Step::Resume: Resume(); break;
            case Step::Restart:
                RestartApplication();
                reached = durable;
                break;
        }
        ASSERT_EQ(Keeper().level, reached) << "after step " << i;
    }
}

using enum Step;

INSTANTIATE_TEST_SUITE_P(
    Orders, SaveOrderTest,
    ::testing::Values(
        OrderCase{"PauseResume", {Resume, Advance, Pause, Resume, Advance, Pause, Resume}},
        OrderCase{"LostFileWriteThenResume", {Resume, Advance, FileWriteLost, Resume, Advance, Pause, Resume}},
        OrderCase{"LostFileWriteThenRestart", {Advance, FileWriteLost, Restart, Advance, Pause, Restart}},
        OrderCase{"LostFileWriteThenGoodWrite", {Resume, Advance, FileWriteLost, Resume, Pause, Restart}},
        OrderCase{"FullDiskThenResume", {Resume, Advance, FailingPause, Resume, Advance, FailingPause, Resume}},
        OrderCase{"FullDiskThenRestart", {Advance, Pause, Advance, FailingPause, Restart, Advance, Pause, Restart}},
        OrderCase{"FullDiskThenGoodWrite", {Resume, Advance, FailingPause, Resume, Pause, Restart}},
        OrderCase{"LostWritesInARow", {Resume, Advance, FileWriteLost, Advance, FileWriteLost, Resume, Restart}},
        OrderCase{
            "MixedFailures",
            {Resume, Advance, FileWriteLost, Resume, Advance, FailingPause, Resume, Advance, Pause, Resume, Restart}},
        OrderCase{"PeriodicAfterLostWrite",
                  {Resume, Advance, FileWriteLost, Resume, Advance, Periodic, Resume, Restart}},
        OrderCase{"ResumesBeforeAnyWrite", {Resume, Resume, Advance, Pause, Resume, Resume, Restart}},
        OrderCase{"RestartsInARow",
                  {Advance, FileWriteLost, Restart, Restart, Resume, Advance, FileWriteLost, Resume, Restart}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace OrcaWorks::Systems
