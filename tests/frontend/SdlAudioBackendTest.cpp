/*
 * Drives the SDL sound and rumble back ends through their public calls on a machine that needs no
 * hardware. A started voice is known by its id, which is then used to mix, pause, resume, stop and
 * query it, and an id of 0 means that nothing was started. Channels are handed out per group, so
 * one crowded group must not silence another.
 */
#include "frontend/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "frontend/SdlHaptics.h"
#include "frontend/SdlWindow.h"

namespace OrcaWorks::Frontend {
namespace {

// SDL's dummy drivers: a sound device and a controller system without hardware.
class SdlDevicesTest : public ::testing::Test {
protected:
    // Has to be set before a test constructs its SdlAudioBackend, because SDL picks the driver
    // when audio starts. The last argument overwrites a value already in the environment.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    static std::shared_ptr<Platform::AudioClip> Clip(double seconds) {
        return std::make_shared<Platform::AudioClip>(
            "tone", 22050, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 22050), 1000));
    }
};

TEST_F(SdlDevicesTest, VoicesPlayPauseAndStopOnMixerChannels) {
    SdlAudioBackend device;
    Platform::VoiceRequest request;
    request.clip = Clip(10.0);
    request.group = "Music";
    request.loop = true;
    request.pitch = 1.5f;
    const Platform::VoiceId voice = device.Start(request);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(device.IsActive(voice));
    device.SetMix(voice, 0.3f, -0.5f);
    device.Pause(voice);
    EXPECT_TRUE(device.IsActive(voice)) << "paused is not ended";
    device.Resume(voice);
    device.Stop(voice);
    EXPECT_FALSE(device.IsActive(voice));
    EXPECT_EQ(device.Start(Platform::VoiceRequest{}), 0u) << "no clip, no voice";
}

TEST_F(SdlDevicesTest, AFullGroupGivesItsOldestChannelToTheNewVoiceAndLeavesOtherGroupsAlone) {
    SdlAudioBackend device;
    Platform::VoiceRequest music;
    music.clip = Clip(10.0);
    music.group = "Music";
    const Platform::VoiceId track = device.Start(music);
    Platform::VoiceRequest effect = music;
    effect.group = "Sound";
    std::vector<Platform::VoiceId> effects;
    // The loop runs to <= and so starts one voice more than the group has channels, which forces
    // the last Start to take a channel from the first effect.
    for (int i = 0; i <= SdlAudioBackend::CHANNELS_PER_GROUP; ++i) effects.push_back(device.Start(effect));
    EXPECT_FALSE(device.IsActive(effects.front())) << "replaced by the last one";
    EXPECT_TRUE(device.IsActive(effects.back()));
    // The track started before all the effects, so it survives only if the oldest voice is looked
    // for within the new voice's own group.
    EXPECT_TRUE(device.IsActive(track));
}

TEST_F(SdlDevicesTest, WithoutAControllerRumbleIsNotSupported) {
    SdlHaptics haptics;
    EXPECT_FALSE(haptics.IsSupported());
    haptics.Play(Platform::HapticPreset::HeavyImpact);  // nothing to play on, nothing breaks
    haptics.Update();
    EXPECT_FALSE(haptics.IsSupported());
}

}  // namespace
}  // namespace OrcaWorks::Frontend
