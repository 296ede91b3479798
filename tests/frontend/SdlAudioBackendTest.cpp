#include "frontend/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "audio/GameAudio.h"
#include "audio/MusicSystem.h"
#include "content/AudioLibraryReader.h"
#include "framework/Orca.h"
#include "frontend/SdlHaptics.h"
#include "frontend/SdlWindow.h"
#include "platform/audio/AudioEngine.h"
#include "platform/storage/FileSystem.h"
#include "support/FrameworkTest.h"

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

// SDL's "disk" driver plays in real time into a file: what a listener would hear, sample by sample.
class SdlAudioOutputTest : public Testing::FrameworkTest {
protected:
    struct Heard {
        int largestStep = 0;  // between two samples of one channel
        int loud = 0;         // samples above `loudLevel`
        int silent = 0;       // samples at 0
    };

    void SetUp() override {
        Testing::FrameworkTest::SetUp();
        heardPath = (TempDir() / "heard.raw").string();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", heardPath.c_str(), 1);
    }
    void TearDown() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Testing::FrameworkTest::TearDown();
    }

    // What the device wrote, once it has been closed.
    Heard Listen(int loudLevel) const {
        const std::vector<std::uint8_t> bytes = Platform::FileSystem::ReadAllBytes(heardPath);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        Heard heard;
        for (std::size_t i = 2; i < samples.size(); ++i) {  // stereo: each sample against its channel's last
            heard.largestStep = std::max(heard.largestStep, std::abs(samples[i] - samples[i - 2]));
            if (std::abs(samples[i]) > loudLevel) ++heard.loud;
            if (samples[i] == 0) ++heard.silent;
        }
        return heard;
    }

    // Lets the device play for `milliseconds` of real time, a frame every 5 ms.
    template <typename Frame>
    static void PlayFor(int milliseconds, Frame frame) {
        for (int elapsed = 0; elapsed < milliseconds; elapsed += 5) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            frame();
        }
    }

    std::string heardPath;
};

TEST_F(SdlAudioOutputTest, PausingResumingAndStoppingGlideInsteadOfJumping) {
    {
        SdlAudioBackend device;
        // A loud 441 Hz tone: one sample moves it by at most about 1300 of 32767.
        std::vector<std::int16_t> tone(44100);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = static_cast<std::int16_t>(
                std::lround(20000.0 * std::sin(2.0 * std::numbers::pi * 441.0 * static_cast<double>(i) / 44100.0)));
        Platform::VoiceRequest request;
        request.clip = std::make_shared<Platform::AudioClip>("tone", 44100, 1, std::move(tone));
        request.group = "Music";
        request.loop = true;
        const Platform::VoiceId voice = device.Start(request);
        ASSERT_NE(voice, 0u);
        const auto advance = [&device] { device.Advance(0.005); };
        PlayFor(150, advance);
        device.Pause(voice);
        PlayFor(150, advance);
        EXPECT_TRUE(device.IsActive(voice)) << "paused is not ended";
        device.Resume(voice);
        PlayFor(150, advance);
        device.Stop(voice);
        EXPECT_FALSE(device.IsActive(voice));
        PlayFor(150, advance);
    }
    const Heard heard = Listen(15000);
    EXPECT_GT(heard.loud, 1000) << "the tone was heard";
    EXPECT_GT(heard.silent, 4000) << "and the pause and the stop were heard as silence";
    EXPECT_LT(heard.largestStep, 2000) << "no sample jumps: every change of state glides";
}

TEST_F(SdlAudioOutputTest, AVoiceBegunPartWayIsHeardFromThereAtOnce) {
    // Half a second of silence, then half a second of a loud level: begun at 0.5 s, the loud half comes first,
    // looping or not.
    std::vector<std::int16_t> samples(44100, 0);
    std::fill(samples.begin() + 22050, samples.end(), std::int16_t{20000});
    const auto clip = std::make_shared<Platform::AudioClip>("half", 44100, 1, std::move(samples));
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        {
            SdlAudioBackend device;
            Platform::VoiceRequest request;
            request.clip = clip;
            request.loop = loop;
            request.startAt = 0.5;
            ASSERT_NE(device.Start(request), 0u);
            PlayFor(300, [&device] { device.Advance(0.005); });
            request.startAt = 1.0;
            EXPECT_EQ(device.Start(request) != 0, loop) << "a voice begun at its end has nothing left to play once";
        }
        EXPECT_GT(Listen(15000).loud, 10000) << "the loud half was heard";
    }
}

TEST_F(SdlAudioOutputTest, SwitchingTheShippedMusicOffAndOnAgainNeverClicks) {
    CreateRegistry();
    Platform::AudioEngine::Current().SetBackend(std::make_unique<SdlAudioBackend>());
    Systems::GameAudio::Start(TrailKnot::Content::AudioLibraryReader::Load(TRAILKNOT_SOURCE_DIR "/content/audio"));
    auto* music = Systems::Orca::GetSystem<Systems::MusicSystem>();
    const auto frame = [this] { RunFrames(1); };
    PlayFor(1000, frame);  // into the first loud chord, where a cut would be heard at its worst
    EXPECT_FALSE(music->ChangeMusicStatus());
    PlayFor(200, frame);
    EXPECT_TRUE(music->ChangeMusicStatus());
    PlayFor(300, frame);
    // Back to the recording device: the sound device is closed and its file complete.
    Platform::AudioEngine::Current().SetBackend(std::make_unique<Platform::RecordingAudioBackend>());
    const Heard heard = Listen(3000);
    EXPECT_GT(heard.loud, 1000) << "the music was heard";
    EXPECT_GT(heard.silent, 4000) << "and switched off";
    // The music moves by about 500 a sample at most (a late callback on a busy machine has shown 1147); a cut to
    // silence jumps by 1500 or more at this point of the track.
    EXPECT_LT(heard.largestStep, 1400);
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
