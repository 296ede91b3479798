/*
 * Checks what an audio source asks of the output device, using a backend that records voices
 * instead of sounding them. Sources are set up and played, the engine is advanced where time
 * matters, and the tests read back which voices were started, which are still active and which of
 * them sound. Started voices stay in the record after they end, while active voices include paused
 * ones. Volumes set on a source, its mixer group or its position reach a playing voice when a
 * frame is run.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/camera/Camera.h"
#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using Testing::TestClip;

class AudioSourceTest : public Testing::EngineTest {
protected:
    AudioSource& MakeSource() {
        AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        // Leaves starting to the explicit Play calls, so the number of recorded voices is exactly
        // what the test asked for.
        source->SetPlayOnAwake(false);
        return *source;
    }
    // Looks the backend up anew on every call, so after the device is replaced it returns the new
    // recorder. A reference kept from before would not follow the change.
    RecordingAudioBackend& device() { return *AudioEngine::Current().Recording(); }
};

TEST_F(AudioSourceTest, MainClipPlaysUntilItsEndAndOneShotsLayerOverIt) {
    AudioSource& source = MakeSource();
    auto group = std::make_shared<AudioMixerGroup>("Sound");
    group->SetVolume(0.5f);
    source.SetOutputAudioMixerGroup(group);
    source.SetVolume(0.8f);
    source.SetClip(TestClip("theme", 0.5));
    source.Play();
    source.PlayOneShot(TestClip("click", 0.1), 0.5f);

    ASSERT_EQ(device().StartedVoices().size(), 2u);
    EXPECT_EQ(device().StartedVoices()[0].group, "Sound");
    EXPECT_FLOAT_EQ(device().StartedVoices()[0].volume, 0.4f);  // source 0.8 x group 0.5
    EXPECT_FLOAT_EQ(device().StartedVoices()[1].volume, 0.2f);  // and the one-shot's scale
    EXPECT_TRUE(source.IsPlaying());
    group->SetVolume(0.25f);  // the mixer turns the group down: the playing voice follows at the frame's end
    RunFrames(1);
    // Source 0.8 x group 0.25 = 0.2. The started record holds the volume at the start, so the
    // current one is looked up by the voice's id among the active voices.
    EXPECT_FLOAT_EQ(device().ActiveVoices().at(device().StartedVoices()[0].voice).request.volume, 0.2f);

    RunFrames(11);  // 0.2 s: the click has ended, the theme goes on
    EXPECT_EQ(device().ActiveVoices().size(), 1u);
    EXPECT_TRUE(source.IsPlaying());
    // Now 1 + 11 + 24 = 36 frames have run, or 0.6 s, which is past the end of the 0.5 s theme.
    RunFrames(24);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsEverythingAndStopOrDisablingEndsIt) {
    AudioSource& source = MakeSource();
    source.SetClip(TestClip("theme", 0.5));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(TestClip("click", 0.2));
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunFrames(60);  // a second: nothing paused advances
    // The click lasts only 0.2 s, so it would be gone by now if pausing had not held it in place.
    EXPECT_EQ(device().ActiveVoices().size(), 2u);
    EXPECT_EQ(device().SoundingCount(), 0);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(device().SoundingCount(), 2);

    source.SetEnabled(false);
    EXPECT_TRUE(device().ActiveVoices().empty());
    source.Play();  // ignored on a disabled source
    // The count covers all starts so far: the theme and the click. A third would mean that the
    // disabled source had played.
    EXPECT_EQ(device().StartedVoices().size(), 2u);
}

TEST_F(AudioSourceTest, APausedApplicationIsSilentAndResumesOnlyWhatTheGameHadNotPaused) {
    AudioSource& music = MakeSource();
    music.SetClip(TestClip("theme", 5.0));
    music.Play();
    AudioSource& held = *GameObject::Create("Held")->AddComponent<AudioSource>();
    held.SetClip(TestClip("hum", 5.0));
    held.Play();
    // The source's own pause has to be remembered separately from the application's, so that
    // resuming the application brings back the music alone.
    held.Pause();
    engine().SetApplicationPaused(true);
    EXPECT_EQ(device().SoundingCount(), 0);
    engine().SetApplicationPaused(false);
    EXPECT_EQ(device().SoundingCount(), 1);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(held.IsPlaying());
}

TEST_F(AudioSourceTest, PositionalVoiceFollowsItsObjectRelativeToTheMainCamera) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<Camera>();
    AudioSource& source = MakeSource();
    source.SetSpatialBlend(1.0f);
    source.SetRolloffMode(AudioRolloffMode::Linear);
    source.SetMinDistance(0.0f);
    source.SetMaxDistance(10.0f);
    source.SetClip(TestClip("hum", 5.0));
    source.Play();
    // Camera and source are at the same place here, so distance takes nothing off the volume.
    EXPECT_FLOAT_EQ(device().StartedVoices()[0].volume, 1.0f);

    source.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    RunFrames(1);
    const auto& voice = device().ActiveVoices().begin()->second;
    // With linear rolloff from 0 to 10, a distance of 5 leaves 1 - 5 / 10 = 0.5. The source lies
    // exactly to the camera's right, which gives full right pan.
    EXPECT_NEAR(voice.request.volume, 0.5f, 1e-4f);
    EXPECT_NEAR(voice.request.pan, 1.0f, 1e-4f);
}

TEST_F(AudioSourceTest, ReplacingTheDeviceStopsWhatTheOldOnePlayed) {
    AudioSource& source = MakeSource();
    source.SetClip(TestClip("theme", 1.0));
    source.Play();
    AudioEngine::Current().SetBackend(std::make_unique<RecordingAudioBackend>());
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // The new recorder has seen only the second Play: the theme is not carried over from the old
    // device.
    EXPECT_EQ(device().StartedClips(), std::vector<std::string>{"theme"});
}

}  // namespace
}  // namespace OrcaWorks::Platform
