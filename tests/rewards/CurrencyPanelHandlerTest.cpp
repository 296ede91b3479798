// The currency panel: the text for each format, the count-up, overlapping updates, flows and their flying icon.
#include "rewards/CurrencyPanelHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSystemsFixture.h"
#include "audio/SoundSystem.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "rewards/CurrencySpentEvent.h"
#include "rewards/CurrencySystem.h"
#include "rewards/IsCurrencyEnoughEvent.h"

namespace OrcaWorks::TrailKnot::Currencies {
namespace {

using namespace Platform;

// Changes one gold currency, directly or through events, and reads what the panels bound to it
// show. SetUp installs the currency, MakePanel builds a panel that finds it by key, and Frames
// moves the engine on so that counts and flying icons can play. The saved amount changes at once
// while the text catches up over later frames, so many tests check the two separately. Timings
// assume 60 frames to the second.
class CurrencyPanelHandlerTest : public Testing::AudioSystemsFixture {
protected:
    void SetUp() override {
        AudioSystemsFixture::SetUp();
        Systems::Orca::GetSystem<Systems::SoundSystem>()->SetUiSounds(
            {MakeSound(Systems::SoundType::ButtonClick, "Click"),
             MakeSound(Systems::SoundType::CurrencyUpdate, "Coin")});
        gold = std::make_shared<CurrencyData>();
        gold->key = "GOLD";
        gold->icon = "coin";
        gold->sound = "Coin";
        Systems::Orca::GetSystem<CurrencySystem>()->SetCurrencyAssets({gold});
    }

    // A panel as the window templates make it: a canvas, the number and the icon.
    CurrencyPanelHandler* MakePanel(const std::string& name) {
        GameObject* root = GameObject::Create(name);
        // The root stays inactive until the whole tree is built, so the panel is first enabled
        // with its number and icon in place.
        root->SetActive(false);
        root->AddComponent<Canvas>();
        GameObject* panel = GameObject::CreateChild("Panel", *root);
        auto* text = GameObject::CreateChild("Amount", *panel)->AddComponent<Text>();
        auto* image = GameObject::CreateChild("Icon", *panel)->AddComponent<UIImage>();
        image->Rectangle().SetSizeDelta({80, 80});
        // The key must equal the one set on gold in SetUp, as it is the panel's only link to the
        // currency.
        auto* handler = panel->AddComponent<CurrencyPanelHandler>("GOLD", Ref<Text>(text), Ref<UIImage>(image));
        root->SetActive(true);
        return handler;
    }
    // Finds the number by the name MakePanel gave it, without a null check, so it suits only
    // panels built there.
    static std::string Shown(const CurrencyPanelHandler& panel) {
        return panel.GetGameObject().Find("Amount")->GetComponent<Text>()->GetText();
    }
    static void Frames(int count) { Engine::Current().RunFrames(count); }
    // Counts direct children by exact name, adding 0 or 1 for each. The panel's own image is
    // called "Icon" and is left out.
    static int IconsBelow(const CurrencyPanelHandler& panel) {
        int icons = 0;
        for (const auto& child : panel.GetGameObject().GetChildren()) icons += child->GetName() == "CurrencyIcon";
        return icons;
    }

    std::shared_ptr<CurrencyData> gold;
};

// One format setting with the text expected for it. The special format wraps the already formatted
// number at {0}, so 12 in "x{0} gold" reads "x12 gold".
struct FormatCase {
    bool willAbbrivate;
    bool willFormat;
    std::string specialFormat;
    double amount;
    std::string shown;
};

TEST_F(CurrencyPanelHandlerTest, ShowsTheAmountInTheCurrencysFormat) {
    const std::vector<FormatCase> cases{
        {true, true, "", 1234, "1.23k"},
        {true, true, "", 1500000, "1.50m"},
        {true, true, "", 0, "0"},
        {false, true, "", 1234567, "1,234,567"},
        {false, false, "", 1234567, "1234567"},
        {false, false, "", 0, "0"},  // digits only give nothing for zero
        {true, true, "x{0} gold", 12, "x12 gold"},
        {true, true, "   ", 12, "12"},  // a blank format is no format
    };
    CurrencyPanelHandler* panel = MakePanel("Panel");
    for (const FormatCase& c : cases) {
        gold->willAbbrivate = c.willAbbrivate;
        gold->willFormat = c.willFormat;
        gold->specialFormat = c.specialFormat;
        // Calling the panel directly sets the text at once, with no count-up to wait for. One
        // panel serves all the cases, so the format has to be read afresh on each update.
        panel->OnCurrencyUpdate(c.amount);
        EXPECT_EQ(Shown(*panel), c.shown) << c.amount << " '" << c.specialFormat << "'";
    }
}

TEST_F(CurrencyPanelHandlerTest, AnUpdateCountsUpOverASecondWithItsSoundAndASecondFoldsTheFirstIn) {
    // Set before the panel exists, so the panel opens on 10 instead of counting up to it.
    gold->SetCurrency(10);
    CurrencyPanelHandler* panel = MakePanel("Panel");
    EXPECT_EQ(Shown(*panel), "10");
    device().ClearRecord();
    gold->AddCurrency(10);
    EXPECT_EQ(device().StartedClips(), std::vector<std::string>{"Coin"});
    Frames(30);
    // 30 of 60 frames add half of the 10 gained: 10 + 5 = 15.
    EXPECT_EQ(Shown(*panel), "15") << "half-way through the count";
    gold->AddCurrency(100);  // stops the first count at its full value and counts its own
    EXPECT_DOUBLE_EQ(panel->ShownCurrency(), 20);
    // One frame more than the full second, so the count from 20 to 120 has ended.
    Frames(61);
    EXPECT_EQ(Shown(*panel), "120");
    EXPECT_FALSE(panel->IsCounting());
    EXPECT_DOUBLE_EQ(gold->Currency(), 120);
}

TEST_F(CurrencyPanelHandlerTest, APanelDisabledWhileCountingShowsTheFullAmountWhenEnabledAgain) {
    CurrencyPanelHandler* panel = MakePanel("Panel");
    gold->AddCurrency(40);
    Frames(10);
    panel->GetGameObject().SetActive(false);
    gold->AddCurrency(2);  // unheard while disabled
    panel->GetGameObject().SetActive(true);
    // 40 + 2: enabling shows the saved amount, including the change made while the panel was off,
    // and starts no new count.
    EXPECT_EQ(Shown(*panel), "42");
    EXPECT_FALSE(panel->IsCounting());
}

TEST_F(CurrencyPanelHandlerTest, TheAmountNeverGoesBelowZeroAndTheChangeReportedIsTheOneAsked) {
    CurrencyPanelHandler* panel = MakePanel("Panel");
    gold->SetCurrency(5);
    double reported = 0;
    gold->OnVisibleCurrencyUpdate().Add([&](double change, bool) { reported = change; });
    EXPECT_DOUBLE_EQ(gold->SetCurrency(-20, true), 0);
    // The listeners hear the asked difference, -20 - 5 = -25, although the saved amount drops only
    // by 5.
    EXPECT_DOUBLE_EQ(reported, -25);
    Systems::EventManager::Send(CurrencySpentEvent::Create(3));
    EXPECT_DOUBLE_EQ(gold->Currency(), 0);

    gold->SetCurrency(7);
    std::vector<std::string> answers;
    // Having exactly the amount asked for counts as enough, so 7 against 7 takes the first
    // callback and 8 takes the second.
    Systems::EventManager::Send(IsCurrencyEnoughEvent::Create(
        7, [&] { answers.push_back("enough"); }, [&] { answers.push_back("short"); }));
    Systems::EventManager::Send(IsCurrencyEnoughEvent::Create(8, {}, [&] { answers.push_back("short"); }));
    Systems::EventManager::Send(IsCurrencyEnoughEvent::Create(1, {}, {}));  // no answer to give
    EXPECT_EQ(answers, (std::vector<std::string>{"enough", "short"}));
    (void)panel;
}

TEST_F(CurrencyPanelHandlerTest, WithTwoPanelsOfACurrencyASpendIsTakenOnceAndAQuestionAnsweredOnce) {
    gold->SetCurrency(10);
    CurrencyPanelHandler* first = MakePanel("First");
    CurrencyPanelHandler* second = MakePanel("Second");
    Systems::EventManager::Send(CurrencySpentEvent::Create(3));
    // 10 - 3 = 7. If each panel took the spend, 4 would be left.
    EXPECT_DOUBLE_EQ(gold->Currency(), 7);
    Frames(70);
    EXPECT_EQ(Shown(*first), "7") << "both count down the one spend";
    EXPECT_EQ(Shown(*second), "7");

    int answers = 0;
    // Both callbacks raise the same counter, so a second answer shows up whichever way it goes.
    Systems::EventManager::Send(IsCurrencyEnoughEvent::Create(
        5, [&] { ++answers; }, [&] { ++answers; }));
    EXPECT_EQ(answers, 1);
}

TEST_F(CurrencyPanelHandlerTest, AFlowFliesAnIconThatPunchesThePanelAndThenEveryPanelCountsUp) {
    CurrencyPanelHandler* first = MakePanel("First");
    CurrencyPanelHandler* second = MakePanel("Second");
    int completions = 0;
    gold->AddCurrency(1, Vector3{0, 0, 0}, [&] { ++completions; });
    EXPECT_DOUBLE_EQ(gold->Currency(), 1) << "saved at once";
    EXPECT_EQ(Shown(*first), "0") << "shown only when the icon arrives";
    // The icons are created a frame after the call, one below each panel.
    Frames(1);
    EXPECT_EQ(IconsBelow(*first), 1);
    EXPECT_EQ(IconsBelow(*second), 1);
    Frames(21);  // 0.7 s after the icons set off, one frame after their creation
    EXPECT_EQ(IconsBelow(*first), 1) << "still flying";
    // 44 frames in all since the call, just past the creation frame and the 42 frames of a 0.7 s
    // flight.
    Frames(22);
    EXPECT_EQ(IconsBelow(*first), 0);
    // The callback runs once per arriving icon, so two panels give two completions for one gain.
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(first->CurrencyImage()->GetTransform().LocalScale().x, 1.25f) << "punched";
    // Long enough for both the punch to settle and the one-second count to end.
    Frames(70);
    EXPECT_FLOAT_EQ(first->CurrencyImage()->GetTransform().LocalScale().x, 1.0f);
    // Each arrival makes both panels count: each shows twice the change until it is next enabled.
    EXPECT_EQ(Shown(*first), "2");
    EXPECT_EQ(Shown(*second), "2");
}

TEST_F(CurrencyPanelHandlerTest, AFlowWithNoPanelShowingSavesTheAmountAndNeverCompletes) {
    CurrencyPanelHandler* panel = MakePanel("Panel");
    panel->GetGameObject().GetParent()->SetActive(false);
    int completions = 0;
    gold->AddCurrency(1, Vector3{0, 0, 0}, [&] { ++completions; });
    Frames(60);
    EXPECT_DOUBLE_EQ(gold->Currency(), 1);
    // The callback depends on an icon arriving, so callers can't rely on it when no panel is
    // showing.
    EXPECT_EQ(completions, 0);
    panel->GetGameObject().GetParent()->SetActive(true);
    EXPECT_EQ(Shown(*panel), "1") << "caught up on the saved amount";
}

TEST_F(CurrencyPanelHandlerTest, AFlightWhosePanelIsHiddenMidwayLeavesNoIconAndTheAmountSaved) {
    CurrencyPanelHandler* panel = MakePanel("Panel");
    gold->AddCurrency(1, Vector3{0, 0, 0});
    Frames(10);
    GameObject& window = *panel->GetGameObject().GetParent();
    window.SetActive(false);  // the screen goes as the level ends
    // Longer than the flight, so the arrival time passes while the window is hidden.
    Frames(60);
    window.SetActive(true);
    EXPECT_EQ(IconsBelow(*panel), 0);
    EXPECT_EQ(Shown(*panel), "1");
    Frames(70);
    EXPECT_EQ(Shown(*panel), "1") << "the arrival while hidden adds nothing on top";

    gold->AddCurrency(1, Vector3{0, 0, 0});
    Frames(10);
    // Destroys the panel along with its window, so from here on only gold may be read.
    window.DestroyImmediate();  // a panel gone mid-flight takes its icon with it
    Frames(60);
    // 1 + 1: the second gain was saved when its flow began, so losing the panel costs nothing.
    EXPECT_DOUBLE_EQ(gold->Currency(), 2);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Currencies
