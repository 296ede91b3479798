/*
 * Exercises SoundSystem's shared source for UI sounds and the components that play sounds from an
 * object or a button. Calls go in through the systems and components, and results are read from
 * the recording audio device: which clips started, at what volume, and how many still sound. Tests
 * that go through System() share one list of four UI sounds, while component tests hand their own
 * sounds to the component.
 */
#include "audio/SoundSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio/AudioSystemsFixture.h"
#include "audio/SoundComponent.h"
#include "audio/SoundStatusChangedEvent.h"
#include "audio/UiSoundComponent.h"
#include "framework/EventManager.h"
#include "platform/ui/Button.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::GameObject;

class SoundSystemTest : public Testing::AudioSystemsFixture {
protected:
    SoundSystem& System() {
        SoundSystem* system = Orca::GetSystem<SoundSystem>();
        // Filled only while empty, so repeated calls keep the same list. The order matters to the
        // tests: "Click" must precede "Click2" to be the first of its type, and "Coin" must stay
        // at index 2.
        if (system->UiSounds().empty())
            system->SetUiSounds({MakeSound(SoundType::ButtonClick, "Click"),
                                 MakeSound(SoundType::ButtonClick, "Click2"),
                                 MakeSound(SoundType::CurrencyUpdate, "Coin"), MakeSound(SoundType::None, "Plain")});
        return *system;
    }
};

TEST_F(SoundSystemTest, SharedSourceSitsUnderTheMainCameraOnTheEffectsGroup) {
    Platform::AudioSource* source = System().Source();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetGameObject().GetName(), "SoundAudioSource");
    // Compares addresses, so the parent has to be the main camera's own object and not another one
    // with the same name.
    EXPECT_EQ(source->GetGameObject().GetParent(), &Platform::Camera::Main()->GetGameObject());
    EXPECT_EQ(source->OutputAudioMixerGroup(), System().MixerGroup());
    EXPECT_EQ(System().MixerGroup()->Name(), "Sound");
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundSystemTest, PlayUIFindsByNameOrByTypeForABlankName) {
    struct Case {
        std::string name;
        SoundType type;
        std::vector<std::string> played;
    };
    // A name of spaces counts as blank and falls back to the type. A name that matches nothing
    // does not: "Missing" stays silent although two sounds have the type ButtonClick. A type with
    // no sound is silent too.
    const std::vector<Case> cases = {
        {"   ", SoundType::ButtonClick, {"Click"}},  // first of the type
        {"", SoundType::CurrencyUpdate, {"Coin"}},
        {"Click2", SoundType::CurrencyUpdate, {"Click2"}},  // a name wins over the type
        {"Missing", SoundType::ButtonClick, {}},
        {"", SoundType::ToggleButtonEnabled, {}},
    };
    for (const Case& c : cases) {
        device().ClearRecord();
        System().PlayUI(nullptr, c.name, c.type);
        EXPECT_EQ(device().StartedClips(), c.played) << "'" << c.name << "'";
    }
    device().ClearRecord();
    // The name and type passed here both point to "Click", so hearing "Coin" shows that the sound
    // object takes precedence over them.
    System().PlayUI(System().UiSounds()[2].get(), "Click", SoundType::ButtonClick);
    ASSERT_EQ(device().StartedClips(), std::vector<std::string>{"Coin"}) << "given data is played as it is";
    EXPECT_FLOAT_EQ(device().StartedVoices()[0].volume, 0.75f);
}

TEST_F(SoundSystemTest, SwitchingSoundOffMidClipLetsItFinishAndPlaysNothingNew) {
    // The recorder has to exist before the first switch, since it collects only the events sent
    // while it is alive.
    Testing::StatusRecorder<SoundStatusChangedEvent, &SoundStatusChangedEvent::SoundStatus> statuses;
    System().PlayUI(nullptr, "Click", SoundType::None);
    RunFrames(3);
    EXPECT_FALSE(System().ChangeSoundStatus());
    EXPECT_EQ(device().SoundingCount(), 1) << "the clip already playing goes on";
    System().PlayUI(nullptr, "Coin", SoundType::None);
    // Thirty frames outlast the 0.2 s clip, so the count of zero shows both that "Click" has ended
    // and that "Coin" never began.
    RunFrames(30);
    EXPECT_EQ(device().SoundingCount(), 0);
    EXPECT_EQ(device().StartedClips(), std::vector<std::string>{"Click"});

    EXPECT_TRUE(System().ChangeSoundStatus());
    EXPECT_EQ(device().StartedClips().size(), 1u) << "switching on replays nothing";
    EXPECT_EQ(statuses.values, (std::vector<bool>{false, true}));
}

TEST_F(SoundSystemTest, TheSwitchIsSavedAndOnForANewPlayer) {
    EXPECT_TRUE(System().IsSoundEnabled());
    // Sound is on by default, so it is switched off before the restart: a setting that was not
    // saved would come back as on and fail the check.
    System().ChangeSoundStatus();
    // Pausing the application writes the save, so it has to come before the restart.
    engine().SetApplicationPaused(true);
    RestartApplication();
    CreateScene();
    EXPECT_FALSE(Orca::GetSystem<SoundSystem>()->IsSoundEnabled());
}

TEST_F(SoundSystemTest, SoundComponentStartsItsIdleSourceForItsOwnClipAndLayersOtherSounds) {
    auto hit = MakeSound(SoundType::ButtonClick, "Hit", 0.3, 0.4f);
    auto coin = MakeSound(SoundType::CurrencyUpdate, "Coin", 0.3, 0.6f);
    auto data = std::make_shared<AudioableData>();
    data->volume = 0.5f;
    GameObject* crate = GameObject::Create("Crate");
    // The first sound in the list supplies the clip of the component's own source, here "Hit"; the
    // data object supplies that source's volume.
    auto* sound = crate->AddComponent<SoundComponent>(std::vector{hit, coin}, data);
    Platform::AudioSource* source = sound->Source();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Clip(), hit->Clip());
    EXPECT_EQ(source->RolloffMode(), Platform::AudioRolloffMode::Custom);
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 1.0f);
    EXPECT_EQ(source->OutputAudioMixerGroup(), System().MixerGroup());

    sound->Play(SoundType::ButtonClick);  // idle, own clip: the source itself at its own volume
    EXPECT_TRUE(source->IsPlaying());
    sound->Play(SoundType::ButtonClick);  // now playing: a one-shot at the sound's volume
    sound->Play(SoundType::CurrencyUpdate);
    ASSERT_EQ(device().StartedVoices().size(), 3u);
    EXPECT_FLOAT_EQ(device().StartedVoices()[0].volume, 0.5f);
    // A one-shot multiplies the source's volume by the sound's: 0.5 * 0.4 = 0.2 for "Hit" and 0.5
    // * 0.6 = 0.3 for "Coin". The first voice, started by the source itself, stays at 0.5 and
    // ignores the sound's 0.4.
    EXPECT_FLOAT_EQ(device().StartedVoices()[1].volume, 0.5f * 0.4f);
    EXPECT_EQ(device().StartedVoices()[2].clip, "Coin");
    EXPECT_FLOAT_EQ(device().StartedVoices()[2].volume, 0.5f * 0.6f);

    // Half-way to the maximum distance on the listener's right: the custom curve halves the volume.
    crate->GetTransform().SetPosition({250.0f, 0.0f, 0.0f});
    // The voice is already playing, so a frame has to pass before the new position changes its
    // volume and pan.
    RunFrames(1);
    // Looks the first voice up by its id among those still active; at() would throw had the clip
    // ended, but 0.3 s is longer than the single frame run since it started.
    const auto& own = device().ActiveVoices().at(device().StartedVoices()[0].voice);
    // The source's 0.5 times the curve's 0.5 gives 0.25. A pan of 1 is fully to the right.
    EXPECT_NEAR(own.request.volume, 0.5f * 0.5f, 1e-3f);
    EXPECT_NEAR(own.request.pan, 1.0f, 1e-4f);
}

TEST_F(SoundSystemTest, SoundComponentPlaysASoundByItsExactNameOnly) {
    System();
    GameObject* ice = GameObject::Create("Ice");
    ice->AddComponent<SoundComponent>(
        std::vector{MakeSound(SoundType::None, "Crack", 0.3), MakeSound(SoundType::None, "Break", 0.3)});
    SoundComponent::PlayOn(*ice, "Break");
    SoundComponent::PlayOn(*ice, "");  // a blank name is no sound's name, even though both are of type None
    SoundComponent::PlayOn(*ice, "Melt");
    SoundComponent::PlayOn(*GameObject::Create("Plain"), "Break");  // no component: silent, no complaint
    EXPECT_EQ(device().StartedClips(), std::vector<std::string>{"Break"});
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.level, Platform::LogLevel::Information) << entry.message;
}

TEST_F(SoundSystemTest, SoundComponentWithoutSoundsRemovesItself) {
    GameObject* empty = GameObject::Create("Empty");
    // A component that removes itself while being added makes AddComponent return null, so code
    // that adds a SoundComponent with a list that may be empty must check the result.
    EXPECT_EQ(empty->AddComponent<SoundComponent>(std::vector<std::shared_ptr<Sound>>{}), nullptr);
    EXPECT_EQ(empty->GetComponent<SoundComponent>(), nullptr);
    EXPECT_EQ(log.Count("Empty has no sound; its SoundComponent is being destroyed."), 1);
}

TEST_F(SoundSystemTest, ButtonWithUiSoundClicksAndOneWithoutWarns) {
    // With the shared UI sounds filled in, a bare button that fell back to "Click" would show up
    // among the started clips.
    System();
    GameObject* play = GameObject::Create("PlayButton");
    auto* button = play->AddComponent<Platform::Button>();
    play->AddComponent<UiSoundComponent>(MakeSound(SoundType::ButtonClick, "Tick"));
    GameObject* bare = GameObject::Create("BareButton");
    auto* bareButton = bare->AddComponent<Platform::Button>();
    // Added without a sound: the click then plays nothing and logs a warning that names the
    // button's object.
    bare->AddComponent<UiSoundComponent>();

    button->Click();
    bareButton->Click();
    EXPECT_EQ(device().StartedClips(), std::vector<std::string>{"Tick"});
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Sound has not been assigned to the BareButton"));
}

}  // namespace
}  // namespace OrcaWorks::Systems
