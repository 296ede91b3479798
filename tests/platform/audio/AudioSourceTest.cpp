/*
 * Checks what audio sources ask of the output device, using a recording backend in place of real
 * sound. It offers two views: StartedVoices keeps each request as it was when the voice began,
 * while ActiveVoices shows the voices still alive with their current volume, pan and pause state.
 * Time passes only through RunFrames, at 60 frames a second, so the clip lengths and frame counts
 * in a test have to be changed together.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        // Nothing may start by itself, because the tests address started voices by index and count
        // them.
        source->SetPlayOnAwake(false);
        return *source;
    }
    // Looked up anew at each call, so after SetBackend it returns the new device. The current
    // backend has to be a recording one, since the pointer is dereferenced unchecked.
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
    // The one-shot gets a voice of its own and does not replace the theme. Its volume multiplies
    // three factors: source 0.8, group 0.5 and its own scale 0.5 give 0.2.
    source.PlayOneShot(TestClip("click", 0.1), 0.5f);

    ASSERT_EQ(device().StartedVoices().size(), 2u);
    EXPECT_EQ(device().StartedVoices()[0].group, "Sound");
    EXPECT_FLOAT_EQ(device().StartedVoices()[0].volume, 0.4f);  // source 0.8 x group 0.5
    EXPECT_FLOAT_EQ(device().StartedVoices()[1].volume, 0.2f);  // and the one-shot's scale
    EXPECT_TRUE(source.IsPlaying());
    group->SetVolume(0.25f);  // the mixer turns the group down: the playing voice follows at the frame's end
    RunFrames(1);
    // The new volume is 0.8 x 0.25 = 0.2. It is read from the active voice, because the started
    // record still holds the 0.4 from the beginning.
    EXPECT_FLOAT_EQ(device().ActiveVoices().at(device().StartedVoices()[0].voice).request.volume, 0.2f);

    RunFrames(11);  // 0.2 s: the click has ended, the theme goes on
    EXPECT_EQ(device().ActiveVoices().size(), 1u);
    EXPECT_TRUE(source.IsPlaying());
    // Now 1 + 11 + 24 = 36 frames have run, which is 0.6 s and so past the end of the 0.5 s theme.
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
    // The click lasts only 0.2 s, so it would be gone after this second if paused voices moved on.
    // Both stay active, but neither counts as sounding.
    RunFrames(60);  // a second: nothing paused advances
    EXPECT_EQ(device().ActiveVoices().size(), 2u);
    EXPECT_EQ(device().SoundingCount(), 0);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(device().SoundingCount(), 2);

    source.SetEnabled(false);
    EXPECT_TRUE(device().ActiveVoices().empty());
    source.Play();  // ignored on a disabled source
    // Still the two voices from the beginning: the Play on the disabled source has started no
    // third.
    EXPECT_EQ(device().StartedVoices().size(), 2u);
}

TEST_F(AudioSourceTest, APausedApplicationIsSilentAndResumesOnlyWhatTheGameHadNotPaused) {
    AudioSource& music = MakeSource();
    music.SetClip(TestClip("theme", 5.0));
    music.Play();
    AudioSource& held = *GameObject::Create("Held")->AddComponent<AudioSource>();
    held.SetClip(TestClip("hum", 5.0));
    held.Play();
    // Paused by the game before the application itself pauses, so resuming the application must
    // bring back one voice, the music, and leave this one held.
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
    // The tag marks this camera as the main one, which is the one the source's position is
    // measured against.
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<Camera>();
    AudioSource& source = MakeSource();
    source.SetSpatialBlend(1.0f);
    source.SetRolloffMode(AudioRolloffMode::Linear);
    source.SetMinDistance(0.0f);
    source.SetMaxDistance(10.0f);
    source.SetClip(TestClip("hum", 5.0));
    source.Play();
    // Source and camera are still at the same place, so the distance is 0 and the volume full.
    EXPECT_FLOAT_EQ(device().StartedVoices()[0].volume, 1.0f);

    // With linear rolloff from 0 to 10, a distance of 5 leaves 1 - 5/10 = 0.5 of the volume. The
    // object lies straight to the camera's right, so the pan goes fully to 1. Both values reach
    // the voice with the next frame.
    source.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    RunFrames(1);
    const auto& voice = device().ActiveVoices().begin()->second;
    EXPECT_NEAR(voice.request.volume, 0.5f, 1e-4f);
    EXPECT_NEAR(voice.request.pan, 1.0f, 1e-4f);
}

TEST_F(AudioSourceTest, ANewDeviceTakesOverWhatPlaysFromWhereItHasComeTo) {
    AudioSource& music = MakeSource();
    music.SetClip(TestClip("theme", 1.0));
    music.SetLoop(true);
    music.Play();
    AudioSource& effects = MakeSource();
    effects.PlayOneShot(TestClip("click", 0.1));  // has ended by the hand-over
    effects.PlayOneShot(TestClip("chime", 2.0), 0.5f);
    RunFrames(30);  // 0.5 s
    effects.Pause();
    RunFrames(
        48);  // 0.8 s more: the theme has gone round once and is 0.3 s into its second turn; the chime held at 0.5 s

    // From here on device() means the new backend, whose records start empty, so what it lists as
    // started is what was handed over. The click had ended and must not appear.
    AudioEngine::Current().SetBackend(std::make_unique<RecordingAudioBackend>());
    struct Expected {
        std::string clip;
        double at;
        bool loop;
        bool paused;
    };
    const std::vector<Expected> table = {{"theme", 0.3, true, false}, {"chime", 0.5, false, true}};
    ASSERT_EQ(device().StartedVoices().size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].clip);
        const RecordingAudioBackend::Started& started = device().StartedVoices()[i];
        const RecordingAudioBackend::Voice& voice = device().ActiveVoices().at(started.voice);
        EXPECT_EQ(started.clip, table[i].clip);
        // The tolerance of 0.02 s is a little more than one frame of 1/60 s, so a position may be
        // off by a single step.
        EXPECT_NEAR(voice.request.startAt, table[i].at, 0.02);
        EXPECT_EQ(voice.request.loop, table[i].loop);
        EXPECT_EQ(voice.paused, table[i].paused);
    }
    EXPECT_FLOAT_EQ(device().StartedVoices()[1].volume, 0.5f) << "the one-shot keeps its scale";
    EXPECT_TRUE(music.IsPlaying());
    effects.UnPause();
    RunFrames(96);  // 1.6 s: the chime's last 1.5 s have played; the theme loops on
    EXPECT_EQ(device().ActiveVoices().size(), 1u);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_TRUE(device().ActiveVoices().empty()) << "the sources know their voices on the new device";
}

}  // namespace
}  // namespace OrcaWorks::Platform
