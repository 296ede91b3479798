// The readers of the screens, pictures and settings: every shipped file reads, and broken ones are refused at the
// spot that is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/AppSettingsReader.h"
#include "content/CurrencyDataReader.h"
#include "content/LevelFileReader.h"
#include "content/VectorPictureReader.h"
#include "content/WindowTemplateReader.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "rewards/TimerPanel.h"
#include "support/FrameworkTest.h"
#include "ui/GameFailedWindow.h"
#include "ui/GameOpenLoading.h"
#include "ui/PlayButton.h"
#include "ui/StaticMainCanvas.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

namespace fs = std::filesystem;

// The macro must expand to a string literal, because it is joined to "/content" at compile time.
const fs::path CONTENT = TRAILKNOT_SOURCE_DIR "/content";

// The message of the refusal, or "" when the text was accepted.
template <typename Read>
std::string Refusal(Read read) {
    // The window, picture, settings and currency readers are expected to refuse with
    // LevelFileReader::Error as well. Another exception type is not caught here and fails the
    // calling test.
    try {
        read();
    } catch (const LevelFileReader::Error& e) {
        return e.what();
    }
    // The expected messages are not empty, so an accepted text cannot match one of them and shows
    // up as a failure.
    return "";
}

class ContentReadersTest : public Testing::FrameworkTest {};

// Nothing here catches a refusal, so a shipped file that a reader rejects ends the test with the
// exception. New files in the two folders are covered without a change, since the folders are
// listed at run time.
TEST_F(ContentReadersTest, EveryShippedPictureAndScreenReadsAndBuilds) {
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(CONTENT / "pictures")) {
        const Platform::VectorPicture picture = VectorPictureReader::Load(entry.path());
        // Load takes the picture's name from the file name without its extension, so renaming a
        // file renames the picture.
        EXPECT_EQ(picture.name, entry.path().stem().string());
        EXPECT_FALSE(picture.shapes.empty());
        ++pictures;
    }
    // The loop would pass without checking anything if the folder were empty; this lower bound
    // rules that out. More pictures may be added freely, but going below eight needs a change
    // here.
    EXPECT_GE(pictures, 8);
    for (const auto& entry : fs::directory_iterator(CONTENT / "windows")) {
        const UI::WindowTemplate window = WindowTemplateReader::Load(entry.path());
        // Reading alone does not show that the template can be used, so a copy is built from it,
        // then removed before the next screen is built.
        Platform::GameObject* copy = Platform::Instantiate(window.objectTemplate);
        ASSERT_NE(copy, nullptr) << entry.path();
        copy->DestroyImmediate();
    }
    // There is no expectation on the values; the settings pass as long as Load does not throw.
    AppSettingsReader::Load(CONTENT / "settings.json");
}

// Names written in the window files have to become pointers to components of the instantiated
// copy. The paths given to Find are node names in those files, so renaming a node there means
// changing it here too.
TEST_F(ContentReadersTest, ScreensWireTheirButtonsBlockersAndBars) {
    Platform::GameObject* failed =
        Platform::Instantiate(WindowTemplateReader::Load(CONTENT / "windows/game_failed.json").objectTemplate);
    auto* window = failed->GetComponent<UIs::GameFailedWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->BlockerObject(), nullptr);
    // The blocker must exist but start switched off in a fresh copy.
    EXPECT_FALSE(window->BlockerObject()->IsActiveSelf());
    EXPECT_NE(failed->Find("Panel/Retry")->GetComponent<Platform::Button>(), nullptr);

    Platform::GameObject* menu =
        Platform::Instantiate(WindowTemplateReader::Load(CONTENT / "windows/main_menu.json").objectTemplate);
    EXPECT_NE(menu->Find("SafeArea/Play")->GetComponent<UIs::PlayButton>(), nullptr);

    Platform::GameObject* root =
        Platform::Instantiate(WindowTemplateReader::Load(CONTENT / "windows/static_main.json").objectTemplate);
    auto* canvas = root->GetComponent<UI::StaticMainCanvas>();
    ASSERT_NE(canvas, nullptr);
    // Both sides are addresses, so the canvas must refer to the node inside this very copy. A
    // reference still leading to the template's node would have an equal name and layout but fail
    // here.
    EXPECT_EQ(canvas->StarRect(), root->Find("SafeArea/StarSpot")->GetComponent<Platform::RectTransform>());
    EXPECT_EQ(canvas->SafeAreaRect(), root->Find("SafeArea")->GetComponent<Platform::RectTransform>());

    Platform::GameObject* hud =
        Platform::Instantiate(WindowTemplateReader::Load(CONTENT / "windows/hud.json").objectTemplate);
    EXPECT_NE(hud->Find("SafeArea/Timer")->GetComponent<UIs::TimerPanel>(), nullptr);

    Platform::GameObject* opening =
        Platform::Instantiate(WindowTemplateReader::Load(CONTENT / "windows/opening.json").objectTemplate);
    EXPECT_NE(opening->GetComponent<UI::GameOpenLoading>(), nullptr);
    // FillRect() being set shows that the bar's fill name was resolved to a node.
    EXPECT_NE(opening->Find("Bar")->GetComponent<Platform::ProgressBar>()->FillRect(), nullptr);
}

// Each case holds one mistake and the place it must be reported at. Besides malformed JSON and
// unknown names, they cover windows lacking their own section (openLoading, settings, toast) and
// names that lead to a missing node or to one without the needed component.
TEST_F(ContentReadersTest, BrokenScreensAreRefusedWhereTheyAreWrong) {
    // The message is the start of the refusal: the name passed to Parse, then line and column from
    // 1. A bad value is reported where the value begins: in the 'size' case the list [1] opens at
    // column 73. A missing field is reported at the object that lacks it, which is 1:1 for the
    // window. In the long settings case the seven names lead to the same plain node, and the first
    // one, at column 61, is reported.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{", "w.json:1:2: invalid JSON"},
        {R"({"window": "Shop", "root": {}})", "w.json:1:12: unknown window 'Shop'"},
        {R"({"window": "GameWonWindow"})", "w.json:1:1: missing field 'root'"},
        {R"({"window": "GameWonWindow", "root": {"children": [{"name": "A", "size": [1]}]}})",
         "w.json:1:73: 'size' must be two numbers"},
        {R"({"window": "GameWonWindow", "root": {"children": [{"button": {"action": "Fly"}}]}})",
         "w.json:1:73: unknown button action 'Fly'"},
        {R"({"window": "GameWonWindow", "blocker": "Cover", "root": {}})", "w.json:1:40: 'blocker' names no node"},
        {R"({"window": "GameWonWindow", "root": {"image": {"color": "red"}}})",
         "w.json:1:57: 'color' must be a colour"},
        {R"({"window": "GameOpenLoading", "root": {}})", "w.json:1:1: the opening screen needs 'openLoading'"},
        {R"({"window": "GameWonWindow", "root": {"progressBar": {"fill": "Fill"}}})",
         "w.json:1:53: 'Fill' names no node below"},
        {R"({"window": "SettingsPopUp", "root": {}})", "w.json:1:1: the settings pop-up needs 'settings'"},
        {R"({"window": "SettingsPopUp", "settings": {"vibrationToggle": "A", "vibrationSlider": "A", "soundToggle": "A",
             "soundSlider": "A", "musicToggle": "A", "musicSlider": "A", "privacyPolicyButton": "A"},
             "root": {"children": [{"name": "A"}]}})",
         "w.json:1:61: 'vibrationToggle' needs \"toggle\": true"},
        {R"({"window": "GameWonWindow", "root": {"image": {}, "settingsSlider": {"mark": "Knob",
             "activeBackgroundColor": "#ffffff", "activeMarkColor": "#ffffff", "inactivateBackgroundColor": "#ffffff",
             "inactivateMarkColor": "#ffffff"}}})",
         "w.json:1:69: 'Knob' names no node below"},
        {R"({"window": "ToastMessageWindow", "root": {}})", "w.json:1:1: the toast needs 'toast'"},
        {R"({"window": "ToastMessageWindow", "toast": {"group": "L", "panel": "L", "text": "L"}, "root": {"children": [{"name": "L", "text": {}}]}})",
         "w.json:1:53: the toast's 'group' needs \"canvasGroup\": true"},
        {R"({"window": "TapHandTutorial", "tutorial": {"hand": "H"}, "root": {"children": [{"name": "H", "image": {}}]}})",
         "w.json:1:43: the tap hand needs its 'ring'"},
        {R"({"window": "SwipeHandTutorial", "tutorial": {"hand": "H", "ring": "H"}, "root": {"children": [{"name": "H", "image": {}}]}})",
         "w.json:1:67: only the tap hand has a 'ring'"},
        {R"({"window": "EmojiFeedback", "feedback": {"content": "C", "image": "C", "emojis": {"Grin": "g"}}, "root": {"children": [{"name": "C", "image": {}}]}})",
         "w.json:1:82: unknown face 'Grin'"},
        {R"({"window": "GamePlayWindow", "root": {"children": [{"name": "G", "currencyPanel": {"currency": "GOLD", "text": "T", "image": "T"}, "children": [{"name": "T", "text": {}}]}]}})",
         "w.json:1:83: 'T' has no \"image\""},
        {R"({"window": "GamePlayWindow", "root": {"fingerCursor": "Tip", "children": [{"name": "Tip"}]}})",
         "w.json:1:55: the cursor 'Tip' needs an \"image\""},
    };
    for (const auto& c : cases) {
        const std::string message = Refusal([&] { WindowTemplateReader::Parse(c.text, "w.json"); });
        // rfind with position 0 looks for a match at the very start, so this is a "starts with"
        // check. The rest of a message may be reworded, but its place and opening words may not.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.text << "\n  gave: " << message;
    }
}

// Shapes are numbered from 1 in the messages, as in "shape 1". When a shape has two kinds, the
// place is the second one's value: column 50 is where the polygon's list opens, after the ellipse
// at 25.
TEST_F(ContentReadersTest, BrokenPicturesAndSettingsAreRefusedWhereTheyAreWrong) {
    const struct {
        const char* text;
        const char* message;
    } pictures[] = {
        {R"({"shapes": []})", "p.json:1:12: 'shapes' must be a list of shapes"},
        {R"({"shapes": [{"fill": "#ffffff"}]})", "p.json:1:13: shape 1 needs one of"},
        {R"({"shapes": [{"ellipse": [0, 0, 1, 1], "polygon": [[0, 0], [1, 0], [1, 1]]}]})",
         "p.json:1:50: shape 1 is both a ellipse and a polygon"},
        {R"({"shapes": [{"polygon": [[0, 0], [1, 0]]}]})", "p.json:1:25: 'polygon' must be a list of at least 3"},
        {R"({"shapes": [{"stroke": [[0, 0], [1, 0]]}]})", "p.json:1:13: shape 1 is a stroke and needs a 'width'"},
        {R"({"shapes": [{"rectangle": [0, 0, 1, 1], "fill": "#12345"}]})", "p.json:1:49: 'fill' must be a colour"},
        {R"({"shapes": [{"ellipse": [0, 0, 1, 1], "cornerRadius": 0.2}]})", "p.json:1:55: 'cornerRadius' belongs to"},
    };
    for (const auto& c : pictures) {
        const std::string message = Refusal([&] { VectorPictureReader::Parse(c.text, "p.json"); });
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.text << "\n  gave: " << message;
    }
    const Platform::VectorPicture tinted =
        VectorPictureReader::Parse(R"({"shapes": [{"rectangle": [0, 0, 1, 1], "fill": "#ff000080"}]})", "p.json");
    // The last two of eight hex digits are the opacity: 80 is 128, so the alpha is 128/255, about
    // 0.502.
    EXPECT_NEAR(tinted.shapes[0].fill.a, 128.0f / 255.0f, 1e-6f);

    // Zero lies just below the allowed range of 1 to 240. Column 21 is where the value starts, not
    // its field name.
    EXPECT_EQ(Refusal([] {
                  AppSettingsReader::Parse(R"({"targetFrameRate": 0})", "s.json");
              }).rfind("s.json:1:21: 'targetFrameRate' must be a whole number from 1 to 240", 0),
              0u);
    // The value has the right JSON type, a text, but is not one of the accepted names, so checking
    // the type alone would let it through.
    EXPECT_EQ(Refusal([] {
                  AppSettingsReader::Parse(R"({"logFilterType": "Loud"})", "s.json");
              }).rfind("s.json:1:19: 'logFilterType' must be", 0),
              0u);
}

// The shipped gold file is pinned to its key, icon and abbreviation flag, so editing those in the
// content means editing them here.
TEST_F(ContentReadersTest, TheGoldReadsAndBrokenCurrenciesAreRefusedWhereTheyAreWrong) {
    const Currencies::CurrencyData gold = CurrencyDataReader::Load(CONTENT / "currencies/gold.json");
    EXPECT_EQ(gold.key, "GOLD");
    EXPECT_EQ(gold.icon, "coin");
    EXPECT_TRUE(gold.willAbbrivate);
    // The four cases show where a complaint points: a missing field at the object (1:1), a wrong
    // value at the value (1:34 and 1:31), an unknown field at its name (1:17).
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"icon": "coin"})", "c.json:1:1: missing field 'key'"},
        {R"({"key": "GOLD", "specialFormat": "gold"})", "c.json:1:34: 'specialFormat' must hold {0}"},
        {R"({"key": "GOLD", "willFormat": 1})", "c.json:1:31: 'willFormat' must be true or false"},
        {R"({"key": "GOLD", "colour": "gold"})", "c.json:1:17: unknown field 'colour'"},
    };
    for (const auto& c : cases) {
        const std::string message = Refusal([&] { CurrencyDataReader::Parse(c.text, "c.json"); });
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.text << "\n  gave: " << message;
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
