/*
 * Drives the music system through play, switch-off, switch-on and restart, and reads the outcome
 * from the recording device. The list of started clips tells a fresh start from a resume, because
 * a resumed voice adds no entry, while the source tells whether music sounds now. System()
 * supplies the tracks on first use, so it has to run before a track is asked for by name.
 */
#include "audio/MusicSystem.h"

#include <gtest/gtest.h>

#include "audio/AudioSystemsFixture.h"
#include "audio/BackgroundMusic.h"
#include "audio/MusicStatusChangedEvent.h"

namespace OrcaWorks::Systems {
namespace {

class MusicSystemTest : public Testing::AudioSystemsFixture {
protected:
    MusicSystem& System() {
        MusicSystem* system = Orca::GetSystem<MusicSystem>();
        // Filled only when empty, so later calls in a test keep the same tracks. Theme stands
        // before Calm, which makes it the answer to a search for Music1.
        if (system->MusicList().empty())
            system->SetMusicList({MakeTrack(MusicType::Music1, "Theme"), MakeTrack(MusicType::Music1, "Calm"),
                                  MakeTrack(MusicType::None, "Plain")});
        return *system;
    }
    Platform::AudioSource& Source() { return *System().Source(); }
};

TEST_F(MusicSystemTest, ATrackThatPlaysIsNotRestartedAndAnotherReplacesItAtOnce) {
    System().Play("Theme", MusicType::None);
    System().Play("", MusicType::Music1);  // the first Music1 track is Theme, already playing
    EXPECT_EQ(device().StartedClips(), std::vector<std::string>{"Theme"});
    EXPECT_TRUE(device().StartedVoices()[0].loop) << "background music loops";
    EXPECT_EQ(device().StartedVoices()[0].group, "Music");
    System().Play("Calm", MusicType::None);
    EXPECT_EQ(device().StartedClips(), (std::vector<std::string>{"Theme", "Calm"}));
    // Calm alone sounds, so the voice of Theme was stopped rather than layered under it.
    EXPECT_EQ(device().SoundingCount(), 1);
    RunFrames(600);  // ten seconds of a four-second loop
    EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(MusicSystemTest, SwitchingOffPausesAndOnResumesOnlyTheTrackOfTypeNone) {
    Testing::StatusRecorder<MusicStatusChangedEvent, &MusicStatusChangedEvent::MusicStatus> statuses;
    System().Play("Plain", MusicType::None);
    EXPECT_FALSE(System().ChangeMusicStatus());
    EXPECT_EQ(device().SoundingCount(), 0);
    System().Play("Theme", MusicType::None);  // nothing while music is off
    EXPECT_TRUE(System().ChangeMusicStatus());
    EXPECT_TRUE(Source().IsPlaying()) << "the track of type None resumes";
    // The Play made while music was off neither queued Theme nor replaced the paused clip, and the
    // resume is no new start.
    EXPECT_EQ(device().StartedClips(), std::vector<std::string>{"Plain"});

    // Theme has type Music1, so the same two flips that brought Plain back leave it silent.
    System().Play("Theme", MusicType::None);
    System().ChangeMusicStatus();
    System().ChangeMusicStatus();
    EXPECT_FALSE(Source().IsPlaying()) << "a track of another type stays silent until the next Play";
    // One event per flip, carrying the state after it.
    EXPECT_EQ(statuses.values, (std::vector<bool>{false, true, false, true}));
}

TEST_F(MusicSystemTest, BackgroundMusicStartsItsTrackAndRestartsItWhenMusicIsSwitchedBackOn) {
    // Called for its track list, which BackgroundMusic needs as soon as it is added.
    System();
    Platform::GameObject::Create("GameAudio")->AddComponent<BackgroundMusic>("Theme");
    EXPECT_TRUE(Source().IsPlaying());
    RunFrames(60);
    System().ChangeMusicStatus();
    EXPECT_FALSE(Source().IsPlaying());
    RunFrames(60);
    System().ChangeMusicStatus();
    EXPECT_TRUE(Source().IsPlaying());
    // Two starts, where the resume of a type None track leaves just one.
    ASSERT_EQ(device().StartedClips(), (std::vector<std::string>{"Theme", "Theme"}));
    const auto& voice = device().ActiveVoices().begin()->second;
    EXPECT_DOUBLE_EQ(voice.elapsed, 0.0) << "from the beginning";
}

TEST_F(MusicSystemTest, MusicSwitchedOffIsSilentFromTheNextStart) {
    System().ChangeMusicStatus();
    // The switch has to survive this pause and the restart; the scene is then built anew for the
    // new run.
    engine().SetApplicationPaused(true);
    RestartApplication();
    CreateScene();
    System();
    Platform::GameObject::Create("GameAudio")->AddComponent<BackgroundMusic>("Theme");
    EXPECT_FALSE(Orca::GetSystem<MusicSystem>()->IsMusicEnabled());
    EXPECT_TRUE(device().StartedClips().empty());
}

}  // namespace
}  // namespace OrcaWorks::Systems
