// What "settings.json" in the content folder changes in a game booted from it: the save file's format, the log
// filter from the very first system's lines on, the frame rate the window paces itself to; and the tween room
// reserved at start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "commands/GameSession.h"
#include "persistence/SaveSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/storage/FileSystem.h"
#include "platform/tween/TweenManager.h"
#include "services/AppSystem.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::App {
namespace {

class SettingsFileTest : public Testing::FrameworkTest {
protected:
    // Boots a game on the shipped content with `settings` as its settings file, plays a second and saves.
    void BootWith(const std::string& settings) {
        const std::filesystem::path content = TempDir() / "content";
        std::filesystem::copy(TRAILKNOT_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
        std::ofstream(content / "settings.json") << settings;
        GameSession session(std::vector<std::shared_ptr<Systems::LevelData>>(11, nullptr), 1,
                            GameSession::Start::MainMenu, content);
        Platform::Engine::Current().RunSeconds(1.0);
        Platform::Engine::Current().SetApplicationPaused(true);  // writes the save
    }
    static std::vector<std::uint8_t> SaveBytes() {
        return Platform::FileSystem::ReadAllBytes(Systems::SaveSystem::SaveFullPath());
    }
};

TEST_F(SettingsFileTest, EachSettingDoesWhatItSays) {
    BootWith(R"({"saveFormat": "Binary", "logFilterType": "Warning", "targetFrameRate": 30})");
    const std::vector<std::uint8_t> bytes = SaveBytes();
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.front(), '{') << "the save is written in the binary form";
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Information, "First run..."))
        << "the save system starts before the app system, under the filter already";
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 30);
    EXPECT_EQ(Platform::TweenManager::Current().TweenCapacity(), Systems::AppSystem::TWEEN_CAPACITY);
    EXPECT_EQ(Platform::TweenManager::Current().SequenceCapacity(), Systems::AppSystem::SEQUENCE_CAPACITY);
}

TEST_F(SettingsFileTest, TheDefaultsWriteJsonAndLetEveryLineThrough) {
    BootWith("{}");
    const std::vector<std::uint8_t> bytes = SaveBytes();
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.front(), '{');
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Information, "First run..."));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
