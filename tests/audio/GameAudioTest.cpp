#include "audio/GameAudio.h"

#include <gtest/gtest.h>

#include "audio/AudioLibrary.h"
#include "audio/AudioSystemsFixture.h"
#include "audio/HapticManager.h"
#include "audio/MusicSystem.h"
#include "audio/SoundSystem.h"
#include "audio/VibrationSystem.h"
#include "board/CharacterSelectDisableEvent.h"

namespace OrcaWorks::Systems {
namespace {

class GameAudioTest : public Testing::AudioSystemsFixture {};

TEST_F(GameAudioTest, StartUpGivesTheSystemsTheShippedSoundsAndStartsTheLoopingMusic) {
    GameAudio::Start(std::string(TRAILKNOT_SOURCE_DIR) + "/content/audio");
    EXPECT_EQ(Orca::GetSystem<SoundSystem>()->UiSounds().size(), AudioLibrary::Shipped().sounds.size());
    ASSERT_EQ(device().StartedVoices().size(), 1u);
    EXPECT_EQ(device().StartedVoices()[0].clip, "music_loop");
    EXPECT_TRUE(device().StartedVoices()[0].loop);
    EXPECT_TRUE(Orca::GetSystem<MusicSystem>()->Source()->IsPlaying());

    Orca::GetSystem<SoundSystem>()->PlayUI(nullptr, "", SoundType::ButtonClick);
    EXPECT_EQ(device().StartedVoices().back().clip, "click");

    haptics().SetSupported(true);
    RunFrames(1);
    Orca::GetSystem<VibrationSystem>()->ChangeVibrationStatus();
    haptics().ClearRecord();
    TrailKnot::Grids::CharacterSelectDisableEvent::Create();
    EXPECT_EQ(haptics().Played(), std::vector<Platform::HapticPreset>{Platform::HapticPreset::HeavyImpact});
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.level, Platform::LogLevel::Information) << entry.message;
}

}  // namespace
}  // namespace OrcaWorks::Systems
