// The settings pop-up from the shipped template: it opens showing the systems' flags without a slide, each switch
// flips its system and slides its indicator, the flags survive a restart through the save file, the switches
// play their on and off sounds, the privacy button opens the product's page, and a tap beside the panel closes it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSystemsFixture.h"
#include "audio/MusicSystem.h"
#include "audio/SoundSystem.h"
#include "audio/VibrationSystem.h"
#include "content/ContentFile.h"
#include "content/ProductSettingsReader.h"
#include "content/WindowTemplateReader.h"
#include "framework/Orca.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"
#include "publishing/ProductSettings.h"
#include "ui/PopUpSystem.h"
#include "ui/SettingsPanel.h"
#include "ui/SettingsPopUp.h"
#include "ui/StaticMainCanvas.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::UI {
namespace {

using namespace Platform;
using Systems::Orca;
using Systems::SoundType;

WindowTemplate Shipped(const std::string& file) {
    return TrailKnot::Content::WindowTemplateReader::Load(TRAILKNOT_SOURCE_DIR "/content/windows/" + file);
}

// Takes valid colour texts only, since the parsed result is dereferenced without a check.
Color ContentColor(const char* text) { return *TrailKnot::Content::ContentFile::ParseColor(text, true); }

class SettingsPopUpTest : public Testing::AudioSystemsFixture {
protected:
    void SetUp() override {
        AudioSystemsFixture::SetUp();
        // Kept apart from the set-up because Restart has to repeat it: the new systems come up
        // without templates or switch sounds.
        StartGame();
    }

    // What start-up puts in place for the pop-up: the main canvas, the templates and the switch sounds.
    void StartGame() {
        Orca::GetSystem<WindowSystem>()->SetWindowTemplates({Shipped("static_main.json")});
        Orca::GetSystem<PopUpSystem>()->SetPopupTemplates({Shipped("settings.json")});
        Orca::GetSystem<Systems::SoundSystem>()->SetUiSounds(
            {MakeSound(SoundType::ToggleButtonEnabled, "On"), MakeSound(SoundType::ToggleButtonDisabled, "Off")});
        // Comes after the templates, since the canvas is made from one of them; the frame after it
        // lets the canvas start and register.
        Orca::GetSystem<WindowSystem>()->ForceGet<StaticMainCanvas>();
        Frames(1);
    }

    // As a player does: a fresh pop-up from the settings button, opened until its panel has grown in.
    SettingsPopUp& Open() {
        // A bare panel on the stack is enough, as the button's handler is called directly.
        SettingsPanel button;
        button._OpenSettingsPopUp();
        // The pop-up registers in the first of these frames, and half a second lets the panel
        // reach its full size.
        Frames(30);
        SettingsPopUp* popUp = Orca::GetSystem<PopUpSystem>()->Get<SettingsPopUp>();
        EXPECT_NE(popUp, nullptr);
        return *popUp;
    }

    // Restarts the application the way a player does: the game is sent to the background (which saves), closed
    // and started again.
    void Restart() {
        // The order matters: pausing saves while the systems still exist, the restart destroys
        // them, and the scene has to be back before StartGame asks for its systems. References to
        // a pop-up taken before this call are dead after it.
        engine().SetApplicationPaused(true);
        RestartApplication();
        CreateScene();
        StartGame();
    }

    static void Frames(int count) { Engine::Current().RunFrames(count); }
    static void Tap(Vector2 screenPoint) {
        // Down and up share one pointer id and one point with no frame in between, which makes
        // them a tap and not a drag.
        EventSystem::Current().PointerDown(1, screenPoint);
        EventSystem::Current().PointerUp(1, screenPoint);
    }
    static float KnobX(const SettingsSlider& slider) { return slider.MarkTransform()->AnchoredPosition().x; }
};

// One row per switch, so that the same checks run over all three. The member pointers pick the
// toggle and the slider out of whichever pop-up is open, so a row stays usable after a restart has
// destroyed the pop-up it was last used with.
struct Switch {
    const char* name;
    Ref<Toggle> SettingsPopUp::Parts::*toggle;
    Ref<SettingsSlider> SettingsPopUp::Parts::*slider;
    // Looks its system up on each call, because a restart replaces the systems.
    std::function<bool()> flag;
    bool newPlayer;  // the flag of a new player
    // The logged text up to the new state, to which the test adds True or False. It is compared
    // letter for letter, so it has to be spelled as the system logs it; sound and music share one
    // wording.
    const char* logLine;
};

const std::vector<Switch>& Switches() {
    // Built once and shared by the tests; the lambdas capture nothing, so no state is carried from
    // one test to the next.
    static const std::vector<Switch> switches{
        {"vibration", &SettingsPopUp::Parts::vibrationToggle, &SettingsPopUp::Parts::vibrationSlider,
         [] { return Orca::GetSystem<Systems::VibrationSystem>()->IsVibrationEnabled(); }, false,
         "Vibraiton status changed to: "},
        {"sound", &SettingsPopUp::Parts::soundToggle, &SettingsPopUp::Parts::soundSlider,
         [] { return Orca::GetSystem<Systems::SoundSystem>()->IsSoundEnabled(); }, true,
         "Music sound status changed to: "},
        {"music", &SettingsPopUp::Parts::musicToggle, &SettingsPopUp::Parts::musicSlider,
         [] { return Orca::GetSystem<Systems::MusicSystem>()->IsMusicEnabled(); }, true,
         "Music sound status changed to: "},
    };
    return switches;
}

TEST_F(SettingsPopUpTest, OpensFromNothingShowingEachSystemsFlagAtOnce) {
    SettingsPanel button;
    button._OpenSettingsPopUp();
    auto* popUp = Orca::GetSystem<PopUpSystem>()->Get<SettingsPopUp>();
    ASSERT_EQ(popUp, nullptr) << "registered only once it starts";
    Frames(1);
    popUp = Orca::GetSystem<PopUpSystem>()->Get<SettingsPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_LT(popUp->contentsRect()->GetTransform().LocalScale().x, 0.2f) << "the panel grows from nothing";
    for (const Switch& s : Switches()) {
        SCOPED_TRACE(s.name);
        const SettingsSlider& slider = *(popUp->GetParts().*s.slider);
        EXPECT_EQ((popUp->GetParts().*s.toggle)->IsOn(), s.newPlayer);
        // Already at its final place one frame after opening, when a 0.2 s slide would still be
        // under way.
        EXPECT_FLOAT_EQ(KnobX(slider), s.newPlayer ? SettingsSlider::ACTIVE_MARK_X : SettingsSlider::INACTIVE_MARK_X);
        EXPECT_FALSE(slider.SlideTween().IsActive()) << "no slide on opening";
    }
    // Vibration is the one switch that is off for a new player, so it is the one that shows the
    // off colours here.
    const SettingsSlider& vibration = *popUp->GetParts().vibrationSlider;
    EXPECT_EQ(vibration.Background()->GetColor(), ContentColor("#5b6b82")) << "off colours from the template";
    EXPECT_EQ(vibration.Mark()->GetColor(), ContentColor("#d5dce6"));
    Frames(30);
    EXPECT_TRUE(popUp->IsVisible());
    EXPECT_FLOAT_EQ(popUp->contentsRect()->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(SettingsPopUpTest, EachSwitchFlipsItsSystemSlidesAndIsRestoredAfterARestart) {
    for (const Switch& s : Switches()) {
        SCOPED_TRACE(s.name);
        // A new capture for each switch: sound and music log the same line, so with a shared one
        // the "False" from sound would satisfy the check for music.
        LogCapture log;
        SettingsPopUp& popUp = Open();
        SettingsSlider& slider = *(popUp.GetParts().*s.slider);
        (popUp.GetParts().*s.toggle)->Click();
        // The system flips with the click itself; only the indicator needs frames to follow.
        EXPECT_EQ(s.flag(), !s.newPlayer);
        EXPECT_TRUE(log.Contains(LogLevel::Information, std::string(s.logLine) + (s.newPlayer ? "False" : "True")));
        Frames(6);  // a tenth of a second: half-way
        const float from = s.newPlayer ? SettingsSlider::ACTIVE_MARK_X : SettingsSlider::INACTIVE_MARK_X;
        const float to = s.newPlayer ? SettingsSlider::INACTIVE_MARK_X : SettingsSlider::ACTIVE_MARK_X;
        // More than one unit away from both ends, so the knob is neither still waiting nor already
        // there.
        EXPECT_GT(std::abs(KnobX(slider) - from), 1.0f);
        EXPECT_GT(std::abs(KnobX(slider) - to), 1.0f);
        // Thirteen frames in all, or 0.217 s, one frame more than the slide's 0.2 s.
        Frames(7);
        EXPECT_FLOAT_EQ(KnobX(slider), to) << "the slide ends at the other side after 0.2 s";

        // From here on `popUp` and `slider` refer to destroyed objects, which is why the pop-up is
        // opened anew below.
        Restart();
        EXPECT_EQ(s.flag(), !s.newPlayer) << "saved and loaded again";
        SettingsPopUp& reopened = Open();
        EXPECT_EQ((reopened.GetParts().*s.toggle)->IsOn(), !s.newPlayer);
        EXPECT_FLOAT_EQ(KnobX(*(reopened.GetParts().*s.slider)), to);
        // Back to how a new player has it, for the next switch.
        (reopened.GetParts().*s.toggle)->Click();
        // Shows that the way back is saved too, and clears the open pop-up away before the next
        // switch opens its own.
        Restart();
        EXPECT_EQ(s.flag(), s.newPlayer);
    }
}

TEST_F(SettingsPopUpTest, ASecondQuickTapFlipsAgainAndSlidesBackFromWhereTheKnobIs) {
    SettingsPopUp& popUp = Open();
    Toggle& music = *popUp.GetParts().musicToggle;
    const SettingsSlider& slider = *popUp.GetParts().musicSlider;
    music.Click();
    // Four of the slide's twelve frames, so the second click catches the knob on its way to off.
    Frames(4);
    const float midway = KnobX(slider);
    music.Click();
    EXPECT_TRUE(Orca::GetSystem<Systems::MusicSystem>()->IsMusicEnabled());
    Frames(1);
    // A slide begun again at the off end would still be short of midway after one frame, and a
    // jump would already have reached the on end, which the next check rules out.
    EXPECT_GT(KnobX(slider), midway) << "back towards on, from where it was";
    EXPECT_LT(KnobX(slider), SettingsSlider::ACTIVE_MARK_X);
    Frames(12);
    EXPECT_FLOAT_EQ(KnobX(slider), SettingsSlider::ACTIVE_MARK_X);
}

TEST_F(SettingsPopUpTest, SwitchesPlayTheirOnAndOffSoundsAndSoundOffIsSilent) {
    SettingsPopUp& popUp = Open();
    popUp.GetParts().vibrationToggle->Click();
    popUp.GetParts().musicToggle->Click();
    // A new player has vibration off and music on, so the first click switches on and the second
    // off, each with its own sound and in that order.
    EXPECT_EQ(device().StartedClips(), (std::vector<std::string>{"On", "Off"}));
    popUp.GetParts().soundToggle->Click();
    // Sound follows the flag's new state: the click that switches it off is silent, and the one
    // that switches it on again is heard.
    EXPECT_EQ(device().StartedClips().size(), 2u) << "sound just switched off plays nothing";
    popUp.GetParts().soundToggle->Click();
    EXPECT_EQ(device().StartedClips().back(), "On") << "switching sound on is heard";
}

TEST_F(SettingsPopUpTest, ThePrivacyButtonOpensTheProductsPage) {
    SettingsPopUp& popUp = Open();
    LogCapture log;
    popUp.GetParts().privacyPolicyButton->Click();
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "The privacy policy has no address (\"privacyPolicyUrl\" in product.json); nothing is opened."))
        << "before the product settings are read";
    // Set while the pop-up is open and picked up by its next press, so the address is looked up at
    // each press and not kept from the opening.
    Systems::ProductSettings::SetShipped(
        TrailKnot::Content::ProductSettingsReader::Load(TRAILKNOT_SOURCE_DIR "/content/product.json"));
    popUp.GetParts().privacyPolicyButton->Click();
    EXPECT_TRUE(log.Contains(LogLevel::Information, "Opening web page: https://trailknot.example.com/privacy"));
    EXPECT_TRUE(popUp.IsVisible()) << "the pop-up stays open";
}

TEST_F(SettingsPopUpTest, ATapOnThePanelKeepsItOpenAndATapBesideItClosesAndDestroysIt) {
    // A Ref tests false once its object is destroyed, which the end of this test relies on; a
    // plain reference could not tell.
    Ref<SettingsPopUp> popUp(&Open());
    Tap({Screen::Width() * 0.5f, Screen::Height() * 0.5f});
    // The same five frames are enough to close and destroy the pop-up below, so its staying open
    // here is not just a matter of time.
    Frames(5);
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(popUp->IsVisible());
    // Near the corner of the screen, outside the panel in its middle.
    Tap({10.0f, 10.0f});
    Frames(5);
    EXPECT_FALSE(popUp) << "closed and destroyed";
    EXPECT_TRUE(Orca::GetSystem<PopUpSystem>()->popUps().empty());
    EXPECT_EQ(Orca::GetSystem<Systems::MusicSystem>()->IsMusicEnabled(), true) << "nothing was flipped";
}

}  // namespace
}  // namespace OrcaWorks::UI
