/*
 * Starts the game's audio from a small library made in the test and follows it to the recording
 * devices: the UI sounds reach SoundSystem, the background track starts as a looping voice, and a
 * game event is felt as a haptic preset.
 */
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

TEST_F(GameAudioTest, StartUpGivesTheSystemsTheSoundsAndStartsTheLoopingMusic) {
    AudioLibrary library;
    library.sounds = {MakeSound(SoundType::ButtonClick, "click"), MakeSound(SoundType::CurrencyUpdate, "tick")};
    library.music = {MakeTrack(MusicType::Music1, "music_loop")};
    library.backgroundMusic = "music_loop";
    GameAudio::Start(library);
    EXPECT_EQ(Orca::GetSystem<SoundSystem>()->UiSounds().size(), 2u);
    // Compares shared pointers, so Start must have made this very library the shipped one.
    EXPECT_EQ(AudioLibrary::Shipped().FindSound(SoundType::CurrencyUpdate), library.sounds[1]);
    ASSERT_EQ(device().StartedVoices().size(), 1u);
    EXPECT_EQ(device().StartedVoices()[0].clip, "music_loop");
    EXPECT_TRUE(device().StartedVoices()[0].loop);
    EXPECT_TRUE(Orca::GetSystem<MusicSystem>()->Source()->IsPlaying());

    Orca::GetSystem<SoundSystem>()->PlayUI(nullptr, "", SoundType::ButtonClick);
    EXPECT_EQ(device().StartedVoices().back().clip, "click");

    // Support is noticed on the next frame, and vibration is off for a new player, so both are set
    // up first. The record is then cleared of the impact that switching on plays.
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
