#include "content/WindowTemplateReader.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "audio/AudioLibrary.h"
#include "audio/UiSoundComponent.h"
#include "content/ContentFile.h"
#include "content/LevelFileNode.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIImage.h"
#include "rewards/CurrencyPanelHandler.h"
#include "rewards/TimerPanel.h"
#include "services/FingerCursor.h"
#include "services/FingerCursorController.h"
#include "services/InfoTutorial.h"
#include "services/SwipeHandTutorial.h"
#include "services/TapHandTutorial.h"
#include "ui/AnimatedButton.h"
#include "ui/AnimatedItemView.h"
#include "ui/AnimatedItemViewPoolController.h"
#include "ui/AnimatedItemWindow.h"
#include "ui/BoardFocusWindow.h"
#include "ui/EmojiFeedback.h"
#include "ui/GameFailedWindow.h"
#include "ui/GameOpenLoading.h"
#include "ui/GamePlayWindow.h"
#include "ui/GameWonWindow.h"
#include "ui/LevelPanel.h"
#include "ui/LoadingWindow.h"
#include "ui/MainMenuWindow.h"
#include "ui/PlayButton.h"
#include "ui/QuitLevelPopUp.h"
#include "ui/RateUsPopUp.h"
#include "ui/RestartButton.h"
#include "ui/SettingsPanel.h"
#include "ui/SettingsPopUp.h"
#include "ui/SettingsSlider.h"
#include "ui/StaticMainCanvas.h"
#include "ui/TextFeedback.h"
#include "ui/ToastMessageWindow.h"

namespace OrcaWorks::TrailKnot::Content {

using namespace Platform;
using Field = LevelFileNode::FieldRule;

namespace {

// Far beyond any screen in canvas units, so a mistyped number is refused before it reaches the layout.
constexpr float CANVAS_LIMIT = 100000.0f;

struct ImageSpec {
    std::string picture;
    Color color = Color::White();
    bool preserveAspect = false;
    bool raycast = true;
};

struct TextSpec {
    std::string text;
    int size = 40;
    Color color = Color::White();
    TextAlignment align = TextAlignment::MiddleCenter;
};

struct ButtonSpec {
    std::string action;
    bool animated = false;
};

// A settings switch's indicator: the node's own image is the track, `mark` names the knob's image below it.
struct SliderSpec {
    std::string mark;
    UI::SettingsSlider::Colors colors;
};

struct NodeSpec {
    std::string name = "Node";
    bool active = true;
    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size{0.0f, 0.0f};
    Vector2 position{0.0f, 0.0f};
    std::optional<ImageSpec> image;
    std::optional<TextSpec> text;
    std::optional<ButtonSpec> button;
    std::optional<std::string> progressFill;
    std::optional<std::pair<std::string, std::string>> levelPanel;
    bool safeArea = false;
    bool timerPanel = false;
    bool canvasGroup = false;
    std::optional<std::array<std::string, 3>> currencyPanel;  // the currency's key, its text and its image
    bool toggle = false;
    std::optional<SliderSpec> settingsSlider;
    std::optional<Vector2> animatedItems;     // the icon size of the collected-item flights made below this node
    std::optional<std::string> fingerCursor;  // the cursor node below, whose image follows the pointer
    std::vector<NodeSpec> children;
};

struct TemplateSpec {
    std::string window;
    bool isActiveAtStart = true;
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::optional<std::string> blocker;
    std::optional<std::string> starRect;
    std::optional<std::pair<std::string, std::string>> openLoading;
    std::optional<std::array<std::string, 3>> toast;              // the line's group, panel and text
    std::optional<std::pair<std::string, std::string>> tutorial;  // the hand's image and the tap ring's (or "")
    std::string tutorialText;                                     // the tutorial's hint label, or ""
    std::optional<std::pair<std::string, std::string>> feedback;  // the content, and the text or the image
    std::shared_ptr<UI::EmojiSpriteData> emojis;                  // an emoji feedback's pictures
    std::optional<std::array<std::string, 7>> settings;  // the settings pop-up's parts, in SETTINGS_FIELDS order
    NodeSpec root;
};

// The component each kind of window puts on its root.
struct WindowKind {
    const char* name;
    std::function<UI::BaseWindow*(GameObject&)> add;
};

template <typename T>
UI::BaseWindow* AddWindow(GameObject& root) {
    return root.AddComponent<T>();
}

// The toast's parts are named by the template's "toast" paths; it is built with them, below.
constexpr const char* TOAST_WINDOW = "ToastMessageWindow";
// The settings pop-up is built with the switches and the button its "settings" paths name.
constexpr const char* SETTINGS_WINDOW = "SettingsPopUp";

// The hand tutorials are built with their "tutorial" parts, below; only the tap hand has a ring.
constexpr const char* TAP_HAND_TUTORIAL = "TapHandTutorial";
constexpr std::array<const char*, 3> TUTORIAL_WINDOWS{TAP_HAND_TUTORIAL, "SwipeHandTutorial", "InfoTutorial"};

// The feedbacks are built with their "feedback" parts, below.
constexpr const char* TEXT_FEEDBACK = "TextFeedback";
constexpr const char* EMOJI_FEEDBACK = "EmojiFeedback";

bool IsTutorial(const std::string& window) {
    return std::find(TUTORIAL_WINDOWS.begin(), TUTORIAL_WINDOWS.end(), window) != TUTORIAL_WINDOWS.end();
}

const std::array<WindowKind, 17> WINDOW_KINDS{{
    {"MainMenuWindow", AddWindow<UIs::MainMenuWindow>},
    {"GamePlayWindow", AddWindow<UIs::GamePlayWindow>},
    {"GameWonWindow", AddWindow<UIs::GameWonWindow>},
    {"GameFailedWindow", AddWindow<UIs::GameFailedWindow>},
    {"LoadingWindow", AddWindow<UIs::LoadingWindow>},
    {"StaticMainCanvas", AddWindow<UI::StaticMainCanvas>},
    {"QuitLevelPopUp", AddWindow<UI::QuitLevelPopUp>},
    {"BoardFocusWindow", AddWindow<UIs::BoardFocusWindow>},
    {"RateUsPopUp", AddWindow<UI::RateUsPopUp>},
    {TOAST_WINDOW, nullptr},
    {SETTINGS_WINDOW, nullptr},
    {TUTORIAL_WINDOWS[0], nullptr},
    {TUTORIAL_WINDOWS[1], nullptr},
    {TUTORIAL_WINDOWS[2], nullptr},
    {TEXT_FEEDBACK, nullptr},
    {EMOJI_FEEDBACK, nullptr},
    {WindowTemplateReader::OPENING_SCREEN, nullptr},
}};

// What a button does when clicked: the handler of a component it carries or of the window it sits in.
struct ButtonAction {
    const char* name;
    std::function<void(Button&)> bind;
};

template <typename THolder, void (THolder::*Handler)()>
void BindToWindow(Button& button) {
    Ref<Button> self(&button);
    button.OnClick().Add([self] {
        Button* b = self.Get();
        if (THolder* holder = b != nullptr ? b->GetGameObject().GetComponentInParent<THolder>() : nullptr)
            (holder->*Handler)();
    });
}

template <typename TComponent, void (TComponent::*Handler)()>
void BindToOwnComponent(Button& button) {
    button.GetGameObject().AddComponent<TComponent>();
    BindToWindow<TComponent, Handler>(button);
}

// A pop-up listens to its background button (and the settings pop-up to its privacy button) itself; a "Panel"
// button only keeps taps on a pop-up's panel from reaching the background button behind it.
void BindNothing(Button& /*button*/) {}
constexpr const char* PANEL_ACTION = "Panel";

const std::array<ButtonAction, 15> BUTTON_ACTIONS{{
    {"Play", BindToOwnComponent<UIs::PlayButton, &UIs::PlayButton::_StartFirstLevel>},
    {"Restart", BindToOwnComponent<UIs::RestartButton, &UIs::RestartButton::_RestartLevel>},
    {"Next", BindToWindow<UIs::GameWonWindow, &UIs::GameWonWindow::_NextButton>},
    {"Retry", BindToWindow<UIs::GameFailedWindow, &UIs::GameFailedWindow::_RetryButton>},
    {"Menu", BindToWindow<UIs::ScreenWindow, &UIs::ScreenWindow::_MenuButton>},
    {"QuitLevel", BindToOwnComponent<UI::QuitLevelButton, &UI::QuitLevelButton::_OpenQuitPopUp>},
    {"Quit", BindToWindow<UI::QuitLevelPopUp, &UI::QuitLevelPopUp::_Quit>},
    {"Stay", BindToWindow<UI::QuitLevelPopUp, &UI::QuitLevelPopUp::_Stay>},
    {"Rate", BindToWindow<UI::RateUsPopUp, &UI::RateUsPopUp::_Rate>},
    {"RateNotNow", BindToWindow<UI::RateUsPopUp, &UI::RateUsPopUp::_NotNow>},
    {"PopUpBackground", BindNothing},
    {"Close", BindToWindow<UI::BasePopUp, &UI::BasePopUp::OnBackgroundTap>},
    {PANEL_ACTION, BindNothing},
    {"Settings", BindToOwnComponent<UI::SettingsPanel, &UI::SettingsPanel::_OpenSettingsPopUp>},
    {"PrivacyPolicy", BindNothing},
}};

struct AlignmentName {
    const char* name;
    TextAlignment alignment;
};
constexpr std::array<AlignmentName, 9> ALIGNMENTS{{
    {"UpperLeft", TextAlignment::UpperLeft},
    {"UpperCenter", TextAlignment::UpperCenter},
    {"UpperRight", TextAlignment::UpperRight},
    {"MiddleLeft", TextAlignment::MiddleLeft},
    {"MiddleCenter", TextAlignment::MiddleCenter},
    {"MiddleRight", TextAlignment::MiddleRight},
    {"LowerLeft", TextAlignment::LowerLeft},
    {"LowerCenter", TextAlignment::LowerCenter},
    {"LowerRight", TextAlignment::LowerRight},
}};

constexpr std::array<Field, 13> TEMPLATE_FIELDS{{{"window", true},
                                                 {"starRect", false},
                                                 {"isActiveAtStart", false},
                                                 {"cameraRenderMode", false},
                                                 {"sortingOrder", false},
                                                 {"blocker", false},
                                                 {"openLoading", false},
                                                 {"toast", false},
                                                 {"tutorial", false},
                                                 {"settings", false},
                                                 {"feedback", false},
                                                 {"root", true},
                                                 {"comment", false}}};
constexpr std::array<Field, 20> NODE_FIELDS{
    {{"name", false},           {"timerPanel", false},   {"active", false},        {"anchors", false},
     {"pivot", false},          {"size", false},         {"position", false},      {"image", false},
     {"text", false},           {"button", false},       {"progressBar", false},   {"levelPanel", false},
     {"safeArea", false},       {"canvasGroup", false},  {"currencyPanel", false}, {"toggle", false},
     {"settingsSlider", false}, {"fingerCursor", false}, {"animatedItems", false}, {"children", false}}};
constexpr std::array<Field, 4> IMAGE_FIELDS{
    {{"picture", false}, {"color", false}, {"preserveAspect", false}, {"raycast", false}}};
constexpr std::array<Field, 4> TEXT_FIELDS{{{"text", false}, {"size", false}, {"color", false}, {"align", false}}};
constexpr std::array<Field, 2> BUTTON_FIELDS{{{"action", true}, {"animated", false}}};
constexpr std::array<Field, 1> BAR_FIELDS{{{"fill", true}}};
constexpr std::array<Field, 2> PANEL_FIELDS{{{"levelText", true}, {"levelNextText", true}}};
constexpr std::array<Field, 2> OPENING_FIELDS{{{"slider", true}, {"percentageText", true}}};
constexpr std::array<Field, 3> CURRENCY_PANEL_FIELDS{{{"currency", true}, {"text", true}, {"image", true}}};
constexpr std::array<Field, 1> ANIMATED_ITEMS_FIELDS{{{"iconSize", true}}};
constexpr std::array<Field, 4> FEEDBACK_FIELDS{
    {{"content", true}, {"text", false}, {"image", false}, {"emojis", false}}};
constexpr std::array<Field, 3> TUTORIAL_FIELDS{{{"hand", true}, {"ring", false}, {"text", false}}};
constexpr std::array<Field, 3> TOAST_FIELDS{{{"group", true}, {"panel", true}, {"text", true}}};
constexpr std::array<Field, 7> SETTINGS_FIELDS{{{"vibrationToggle", true},
                                                {"vibrationSlider", true},
                                                {"soundToggle", true},
                                                {"soundSlider", true},
                                                {"musicToggle", true},
                                                {"musicSlider", true},
                                                {"privacyPolicyButton", true}}};
constexpr std::array<Field, 5> SLIDER_FIELDS{{{"mark", true},
                                              {"activeBackgroundColor", true},
                                              {"activeMarkColor", true},
                                              {"inactivateBackgroundColor", true},
                                              {"inactivateMarkColor", true}}};

bool ReadFlag(const LevelFileNode& node, const std::string& field) {
    if (!node.Value().is_boolean()) node.Fail("'" + field + "' must be true or false");
    return node.Value().get<bool>();
}

Color ReadColor(const LevelFileNode& node) {
    const std::string mistake = "'color' must be a colour like \"#ffcc00\" or \"#ffcc0080\"";
    const auto color = ContentFile::ParseColor(node.Text(mistake), true);
    if (!color) node.Fail(mistake);
    return *color;
}

Vector2 ReadPair(const LevelFileNode& node, const std::string& field) {
    const std::vector<float> xy =
        node.Numbers(2, -CANVAS_LIMIT, CANVAS_LIMIT, "'" + field + "' must be two numbers like [0.5, 0.5]");
    return {xy[0], xy[1]};
}

class Parser {
public:
    Parser(std::string_view text, const std::string& fileName) : text(text), source(text, fileName) {}

    TemplateSpec Parse() {
        const nlohmann::json document = ContentFile::Parse(text, source);
        const LevelFileNode root(source, document, source.Positions().DocumentOffset());
        if (!document.is_object()) root.Fail("a window template is one JSON object");
        const LevelFileNode::Fields fields = root.ReadFields(TEMPLATE_FIELDS, "");
        TemplateSpec layout;
        const LevelFileNode& window = fields["window"];
        layout.window = window.Text("'window' must name the kind of window");
        const bool known = std::any_of(WINDOW_KINDS.begin(), WINDOW_KINDS.end(),
                                       [&](const WindowKind& kind) { return layout.window == kind.name; });
        if (!known) window.Fail("unknown window '" + layout.window + "'; known are " + Names(WINDOW_KINDS));
        if (fields.Has("isActiveAtStart"))
            layout.isActiveAtStart = ReadFlag(fields["isActiveAtStart"], "isActiveAtStart");
        if (fields.Has("cameraRenderMode")) layout.renderMode = ReadRenderMode(fields["cameraRenderMode"]);
        if (fields.Has("sortingOrder"))
            layout.sortingOrder = fields["sortingOrder"].WholeNumber(
                -1000, 1000, "'sortingOrder' must be a whole number from -1000 to 1000");
        const LevelFileNode& rootNode = fields["root"];
        layout.root = ReadNode(rootNode, "'root'");
        layout.root.name = layout.window;
        if (fields.Has("blocker")) layout.blocker = ReadPath(fields["blocker"], "blocker", layout.root);
        if (fields.Has("starRect")) {
            if (layout.window != "StaticMainCanvas")
                fields["starRect"].Fail("'starRect' belongs to the StaticMainCanvas");
            layout.starRect = ReadPath(fields["starRect"], "starRect", layout.root);
        }
        const bool opening = layout.window == WindowTemplateReader::OPENING_SCREEN;
        if (opening != fields.Has("openLoading"))
            (opening ? root : fields["openLoading"])
                .Fail(opening ? "the opening screen needs 'openLoading' with its 'slider' and 'percentageText'"
                              : "'openLoading' belongs to the opening screen (\"window\": \"GameOpenLoading\")");
        if (opening) {
            const LevelFileNode::Fields parts = Object(fields["openLoading"], OPENING_FIELDS, "'openLoading'");
            layout.openLoading = {ReadPath(parts["slider"], "slider", layout.root),
                                  ReadPath(parts["percentageText"], "percentageText", layout.root)};
        }
        const bool toast = layout.window == TOAST_WINDOW;
        if (toast != fields.Has("toast"))
            (toast ? root : fields["toast"])
                .Fail(toast ? "the toast needs 'toast' with its 'group', 'panel' and 'text'"
                            : "'toast' belongs to the toast (\"window\": \"ToastMessageWindow\")");
        if (toast) {
            const LevelFileNode::Fields parts = Object(fields["toast"], TOAST_FIELDS, "'toast'");
            layout.toast = {ReadPath(parts["group"], "group", layout.root),
                            ReadPath(parts["panel"], "panel", layout.root),
                            ReadPath(parts["text"], "text", layout.root)};
            if (!Find(layout.root, (*layout.toast)[0])->canvasGroup)
                parts["group"].Fail("the toast's 'group' needs \"canvasGroup\": true");
            if (!Find(layout.root, (*layout.toast)[2])->text) parts["text"].Fail("the toast's 'text' needs a \"text\"");
        }
        const bool settings = layout.window == SETTINGS_WINDOW;
        if (settings != fields.Has("settings"))
            (settings ? root : fields["settings"])
                .Fail(settings ? "the settings pop-up needs 'settings' with its switches, indicators and privacy button"
                               : "'settings' belongs to the settings pop-up (\"window\": \"SettingsPopUp\")");
        if (settings)
            layout.settings = ReadSettingsParts(Object(fields["settings"], SETTINGS_FIELDS, "'settings'"), layout.root);
        const bool tutorial = IsTutorial(layout.window);
        if (tutorial != fields.Has("tutorial"))
            (tutorial ? root : fields["tutorial"])
                .Fail(tutorial ? "a hand tutorial needs 'tutorial' with its 'hand' image"
                               : "'tutorial' belongs to the hand tutorials (\"TapHandTutorial\", ...)");
        if (tutorial) {
            const LevelFileNode::Fields parts = Object(fields["tutorial"], TUTORIAL_FIELDS, "'tutorial'");
            const bool tap = layout.window == TAP_HAND_TUTORIAL;
            if (tap != parts.Has("ring"))
                (tap ? fields["tutorial"] : parts["ring"])
                    .Fail(tap ? "the tap hand needs its 'ring'" : "only the tap hand has a 'ring'");
            layout.tutorial = {ReadPath(parts["hand"], "hand", layout.root),
                               tap ? ReadPath(parts["ring"], "ring", layout.root) : ""};
            if (!Find(layout.root, layout.tutorial->first)->image)
                parts["hand"].Fail("the tutorial's 'hand' needs an \"image\"");
            if (tap && !Find(layout.root, layout.tutorial->second)->image)
                parts["ring"].Fail("the tutorial's 'ring' needs an \"image\"");
            if (parts.Has("text")) {
                layout.tutorialText = ReadPath(parts["text"], "text", layout.root);
                if (!Find(layout.root, layout.tutorialText)->text)
                    parts["text"].Fail("the tutorial's 'text' needs a \"text\"");
            }
        }
        const bool feedback = layout.window == TEXT_FEEDBACK || layout.window == EMOJI_FEEDBACK;
        if (feedback != fields.Has("feedback"))
            (feedback ? root : fields["feedback"])
                .Fail(feedback ? "a feedback needs 'feedback' with its 'content'"
                               : "'feedback' belongs to the feedbacks (\"TextFeedback\", \"EmojiFeedback\")");
        if (feedback) ReadFeedback(fields["feedback"], layout);
        CheckPaths(rootNode, layout.root, layout.root);
        return layout;
    }

private:
    template <std::size_t N>
    static std::string Names(const std::array<WindowKind, N>& kinds) {
        std::string names;
        for (const WindowKind& kind : kinds) names += (names.empty() ? "" : ", ") + std::string(kind.name);
        return names;
    }

    // Each switch names a "toggle" node, each indicator a "settingsSlider" node, the privacy button a button.
    std::array<std::string, 7> ReadSettingsParts(const LevelFileNode::Fields& parts, const NodeSpec& root) {
        std::array<std::string, 7> paths;
        for (std::size_t i = 0; i < SETTINGS_FIELDS.size(); ++i) {
            const std::string field = SETTINGS_FIELDS[i].name;
            paths[i] = ReadPath(parts[field], field, root);
            const NodeSpec& node = *Find(root, paths[i]);
            if (field.ends_with("Toggle") && !node.toggle) parts[field].Fail("'" + field + "' needs \"toggle\": true");
            if (field.ends_with("Slider") && !node.settingsSlider)
                parts[field].Fail("'" + field + "' needs a \"settingsSlider\"");
            if (field.ends_with("Button") && !node.button) parts[field].Fail("'" + field + "' needs a \"button\"");
        }
        return paths;
    }

    static std::string ActionNames() {
        std::string names;
        for (const ButtonAction& action : BUTTON_ACTIONS)
            names += (names.empty() ? "" : ", ") + std::string(action.name);
        return names;
    }

    template <std::size_t N>
    LevelFileNode::Fields Object(const LevelFileNode& node, const std::array<Field, N>& rules,
                                 const std::string& owner) {
        if (!node.Value().is_object()) node.Fail(owner + " must be an object");
        return node.ReadFields(rules, owner);
    }

    static CanvasRenderMode ReadRenderMode(const LevelFileNode& node) {
        const std::string mistake = "'cameraRenderMode' must be \"overlay\", \"camera\" or \"world\"";
        const std::string mode = node.Text(mistake);
        if (mode == "overlay") return CanvasRenderMode::ScreenSpaceOverlay;
        if (mode == "camera") return CanvasRenderMode::ScreenSpaceCamera;
        if (mode == "world") return CanvasRenderMode::WorldSpace;
        node.Fail(mistake);
    }

    // A path of node names below the root; a path that names no node is refused where it is written.
    std::string ReadPath(const LevelFileNode& node, const std::string& field, const NodeSpec& root) {
        std::string path = node.Text("'" + field + "' must name a node below the root, like \"Panel/Level\"");
        if (Find(root, path) == nullptr) node.Fail("'" + field + "' names no node: '" + path + "'");
        return path;
    }

    // A text feedback names its 'text' node, an emoji feedback its 'image' node and the picture of each face.
    void ReadFeedback(const LevelFileNode& node, TemplateSpec& layout) {
        const LevelFileNode::Fields parts = Object(node, FEEDBACK_FIELDS, "'feedback'");
        const bool text = layout.window == TEXT_FEEDBACK;
        const char* shown = text ? "text" : "image";
        if (!parts.Has(shown)) node.Fail(std::string("the ") + layout.window + " needs its '" + shown + "'");
        if (parts.Has(text ? "image" : "text"))
            parts[text ? "image" : "text"].Fail(std::string("a ") + layout.window + " has no '" +
                                                (text ? "image" : "text") + "'");
        if (text == parts.Has("emojis"))
            (text ? parts["emojis"] : node)
                .Fail(text ? "only an emoji feedback has 'emojis'"
                           : "an emoji feedback needs its 'emojis', like {\"HeartEyes\": \"emoji_heart_eyes\"}");
        layout.feedback = {ReadPath(parts["content"], "content", layout.root),
                           ReadPath(parts[shown], shown, layout.root)};
        const NodeSpec& target = *Find(layout.root, layout.feedback->second);
        if (text ? !target.text : !target.image)
            parts[shown].Fail(std::string("the feedback's '") + shown + "' needs a \"" + shown + "\"");
        if (text) return;
        const LevelFileNode& emojis = parts["emojis"];
        if (!emojis.Value().is_object())
            emojis.Fail("'emojis' must map faces to pictures, like {\"HeartEyes\": \"emoji_heart_eyes\"}");
        layout.emojis = std::make_shared<UI::EmojiSpriteData>();
        for (const auto& [face, picture] : emojis.Value().items()) {
            const auto type = UI::EmojiTypeNamed(face);
            if (!type || *type == UI::EmojiType::None)
                emojis.Fail("unknown face '" + face + "', like \"HeartEyes\" or \"Sad\"");
            if (!picture.is_string()) emojis.Fail("the picture of '" + face + "' must be a picture's name");
            layout.emojis->emojiDetails.push_back({picture.get<std::string>(), *type});
        }
    }

    static bool HasImage(const NodeSpec& node) {
        return node.image || std::any_of(node.children.begin(), node.children.end(), HasImage);
    }

    static const NodeSpec* Find(const NodeSpec& from, const std::string& path) {
        const NodeSpec* node = &from;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            const auto it = std::find_if(node->children.begin(), node->children.end(),
                                         [&](const NodeSpec& child) { return child.name == part; });
            if (it == node->children.end()) return nullptr;
            node = &*it;
            if (slash == std::string::npos) return node;
            start = slash + 1;
        }
        return nullptr;
    }

    // Paths inside nodes (bars, panels) are checked once the whole tree is known; they name nodes below the
    // node that carries them.
    void CheckPaths(const LevelFileNode& node, const NodeSpec& layout, const NodeSpec& root) {
        const LevelFileNode::Fields fields = node.ReadFields(NODE_FIELDS, "");
        const auto check = [&](const std::string& path, const LevelFileNode& where, const NodeSpec& from) {
            if (Find(from, path) == nullptr) where.Fail("'" + path + "' names no node below '" + from.name + "'");
        };
        if (layout.progressFill) check(*layout.progressFill, fields["progressBar"], layout);
        if (layout.levelPanel) {
            check(layout.levelPanel->first, fields["levelPanel"], layout);
            check(layout.levelPanel->second, fields["levelPanel"], layout);
        }
        if (layout.settingsSlider) {
            check(layout.settingsSlider->mark, fields["settingsSlider"], layout);
            if (!Find(layout, layout.settingsSlider->mark)->image)
                fields["settingsSlider"].Fail("the knob '" + layout.settingsSlider->mark + "' has no \"image\"");
        }
        if (layout.fingerCursor) {
            check(*layout.fingerCursor, fields["fingerCursor"], layout);
            if (!HasImage(*Find(layout, *layout.fingerCursor)))
                fields["fingerCursor"].Fail("the cursor '" + *layout.fingerCursor +
                                            "' needs an \"image\" on it or below it");
        }
        if (layout.currencyPanel) {
            const auto& [currency, text, image] = *layout.currencyPanel;
            check(text, fields["currencyPanel"], layout);
            check(image, fields["currencyPanel"], layout);
            if (!Find(layout, text)->text) fields["currencyPanel"].Fail("'" + text + "' has no \"text\"");
            if (!Find(layout, image)->image) fields["currencyPanel"].Fail("'" + image + "' has no \"image\"");
        }
        if (!fields.Has("children")) return;
        const std::vector<LevelFileNode> children = fields["children"].Elements();
        for (std::size_t i = 0; i < children.size(); ++i) CheckPaths(children[i], layout.children[i], root);
    }

    NodeSpec ReadNode(const LevelFileNode& node, const std::string& owner) {
        const LevelFileNode::Fields fields = Object(node, NODE_FIELDS, owner);
        NodeSpec layout;
        if (fields.Has("name")) layout.name = fields["name"].Text("'name' must be text");
        const std::string self = fields.Has("name") ? "node '" + layout.name + "'" : owner;
        if (fields.Has("active")) layout.active = ReadFlag(fields["active"], "active");
        if (fields.Has("anchors")) {
            const std::vector<float> a = fields["anchors"].Numbers(
                4, -CANVAS_LIMIT, CANVAS_LIMIT, "'anchors' must be four numbers [minX, minY, maxX, maxY]");
            layout.anchorMin = {a[0], a[1]};
            layout.anchorMax = {a[2], a[3]};
        }
        if (fields.Has("pivot")) layout.pivot = ReadPair(fields["pivot"], "pivot");
        if (fields.Has("size")) layout.size = ReadPair(fields["size"], "size");
        if (fields.Has("position")) layout.position = ReadPair(fields["position"], "position");
        if (fields.Has("image")) layout.image = ReadImage(fields["image"], self);
        if (fields.Has("text")) layout.text = ReadText(fields["text"], self);
        if (fields.Has("button")) layout.button = ReadButton(fields["button"], self);
        if (fields.Has("progressBar")) {
            const LevelFileNode::Fields bar = Object(fields["progressBar"], BAR_FIELDS, "'progressBar' of " + self);
            layout.progressFill = bar["fill"].Text("'fill' must name the bar's fill node");
        }
        if (fields.Has("levelPanel")) {
            const LevelFileNode::Fields panel = Object(fields["levelPanel"], PANEL_FIELDS, "'levelPanel' of " + self);
            layout.levelPanel = {panel["levelText"].Text("'levelText' must name a text node"),
                                 panel["levelNextText"].Text("'levelNextText' must name a text node")};
        }
        if (fields.Has("safeArea")) layout.safeArea = ReadFlag(fields["safeArea"], "safeArea");
        if (fields.Has("timerPanel")) {
            layout.timerPanel = ReadFlag(fields["timerPanel"], "timerPanel");
            if (layout.timerPanel && !layout.text)
                fields["timerPanel"].Fail("a 'timerPanel' shows its time in the node's 'text'");
        }
        if (fields.Has("canvasGroup")) layout.canvasGroup = ReadFlag(fields["canvasGroup"], "canvasGroup");
        if (fields.Has("animatedItems")) {
            const LevelFileNode::Fields items =
                Object(fields["animatedItems"], ANIMATED_ITEMS_FIELDS, "'animatedItems' of " + self);
            layout.animatedItems = ReadPair(items["iconSize"], "iconSize");
        }
        if (fields.Has("fingerCursor"))
            layout.fingerCursor = fields["fingerCursor"].Text("'fingerCursor' must name the cursor node below");
        if (fields.Has("currencyPanel")) {
            const LevelFileNode::Fields panel =
                Object(fields["currencyPanel"], CURRENCY_PANEL_FIELDS, "'currencyPanel' of " + self);
            layout.currencyPanel = {panel["currency"].Text("'currency' must name a currency, like \"GOLD\""),
                                    panel["text"].Text("'text' must name a text node"),
                                    panel["image"].Text("'image' must name an image node")};
        }
        if (fields.Has("toggle")) layout.toggle = ReadFlag(fields["toggle"], "toggle");
        if (fields.Has("settingsSlider")) {
            if (!layout.image)
                fields["settingsSlider"].Fail("a 'settingsSlider' colours the node's own \"image\" as its track");
            const LevelFileNode::Fields slider =
                Object(fields["settingsSlider"], SLIDER_FIELDS, "'settingsSlider' of " + self);
            layout.settingsSlider =
                SliderSpec{slider["mark"].Text("'mark' must name the knob's image node"),
                           {ReadColor(slider["activeBackgroundColor"]), ReadColor(slider["activeMarkColor"]),
                            ReadColor(slider["inactivateBackgroundColor"]), ReadColor(slider["inactivateMarkColor"])}};
        }
        if (fields.Has("children")) {
            const LevelFileNode& list = fields["children"];
            if (!list.Value().is_array()) list.Fail("'children' must be a list of nodes");
            const std::vector<LevelFileNode> children = list.Elements();
            for (std::size_t i = 0; i < children.size(); ++i)
                layout.children.push_back(ReadNode(children[i], "child " + std::to_string(i + 1) + " of " + self));
        }
        return layout;
    }

    ImageSpec ReadImage(const LevelFileNode& node, const std::string& self) {
        const LevelFileNode::Fields fields = Object(node, IMAGE_FIELDS, "'image' of " + self);
        ImageSpec image;
        if (fields.Has("picture")) image.picture = fields["picture"].Text("'picture' must name a picture");
        if (fields.Has("color")) image.color = ReadColor(fields["color"]);
        if (fields.Has("preserveAspect")) image.preserveAspect = ReadFlag(fields["preserveAspect"], "preserveAspect");
        if (fields.Has("raycast")) image.raycast = ReadFlag(fields["raycast"], "raycast");
        return image;
    }

    TextSpec ReadText(const LevelFileNode& node, const std::string& self) {
        const LevelFileNode::Fields fields = Object(node, TEXT_FIELDS, "'text' of " + self);
        TextSpec text;
        if (fields.Has("text")) text.text = fields["text"].Text("'text' must be text");
        if (fields.Has("size"))
            text.size = fields["size"].WholeNumber(1, 1000, "'size' must be a whole number from 1 to 1000");
        if (fields.Has("color")) text.color = ReadColor(fields["color"]);
        if (fields.Has("align")) {
            const LevelFileNode& align = fields["align"];
            const std::string name = align.Text("'align' must name an alignment");
            const auto it = std::find_if(ALIGNMENTS.begin(), ALIGNMENTS.end(),
                                         [&](const AlignmentName& a) { return name == a.name; });
            if (it == ALIGNMENTS.end())
                align.Fail("unknown alignment '" + name + "', like \"MiddleCenter\" or \"UpperLeft\"");
            text.align = it->alignment;
        }
        return text;
    }

    ButtonSpec ReadButton(const LevelFileNode& node, const std::string& self) {
        const LevelFileNode::Fields fields = Object(node, BUTTON_FIELDS, "'button' of " + self);
        ButtonSpec button;
        const LevelFileNode& action = fields["action"];
        button.action = action.Text("'action' must name what the button does");
        const bool known = std::any_of(BUTTON_ACTIONS.begin(), BUTTON_ACTIONS.end(),
                                       [&](const ButtonAction& a) { return button.action == a.name; });
        if (!known) action.Fail("unknown button action '" + button.action + "'; known are " + ActionNames());
        if (fields.Has("animated")) button.animated = ReadFlag(fields["animated"], "animated");
        return button;
    }

    std::string_view text;
    LevelFileSource source;
};

// ---- Building ----------------------------------------------------------------------------------------------

// A flying icon: placed from its parent's lower-left corner, never taking a touch.
Template AnimatedItemViewTemplate(Vector2 iconSize) {
    return Template("AnimatedItemView", [iconSize](GameObject& root) {
        RectTransform& rect = RectTransform::GetOrAdd(root);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetSizeDelta(iconSize);
        auto* image = root.AddComponent<UIImage>();
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        root.AddComponent<UI::AnimatedItemView>(Ref<UIImage>(image));
    });
}

void BuildNode(GameObject& object, const NodeSpec& layout) {
    RectTransform& rect = RectTransform::GetOrAdd(object);
    rect.SetAnchors(layout.anchorMin, layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetSizeDelta(layout.size);
    rect.SetAnchoredPosition(layout.position);
    if (layout.image) {
        auto* image = object.AddComponent<UIImage>();
        image->SetSprite(layout.image->picture);
        image->SetColor(layout.image->color);
        image->SetPreserveAspect(layout.image->preserveAspect);
        image->SetRaycastTarget(layout.image->raycast);
    }
    if (layout.text) {
        auto* text = object.AddComponent<Text>();
        text->SetText(layout.text->text);
        text->SetFontSize(layout.text->size);
        text->SetColor(layout.text->color);
        text->SetAlignment(layout.text->align);
    }
    if (layout.button) {
        auto* button = object.AddComponent<Button>();
        const auto action = std::find_if(BUTTON_ACTIONS.begin(), BUTTON_ACTIONS.end(),
                                         [&](const ButtonAction& a) { return layout.button->action == a.name; });
        action->bind(*button);
        if (layout.button->animated) object.AddComponent<UIs::AnimatedButton>();
        // Every button clicks (when the game has its sounds) but a panel's, which only holds taps.
        if (layout.button->action != PANEL_ACTION)
            if (auto click = Systems::AudioLibrary::Shipped().FindSound(Systems::SoundType::ButtonClick))
                object.AddComponent<Systems::UiSoundComponent>(std::move(click));
    }
    if (layout.safeArea) object.AddComponent<SafeAreaFitter>();
    if (layout.timerPanel) object.AddComponent<UIs::TimerPanel>(Ref<Text>(object.GetComponent<Text>()));
    if (layout.canvasGroup) object.AddComponent<CanvasGroup>();
    if (layout.toggle) object.AddComponent<Toggle>();
    for (const NodeSpec& childSpec : layout.children) {
        GameObject& child = *GameObject::CreateChild(childSpec.name, object);
        BuildNode(child, childSpec);
        child.SetActive(childSpec.active);
    }
    // Parts that refer to nodes below this one come once those exist.
    if (layout.settingsSlider) {
        object.AddComponent<UI::SettingsSlider>(
            Ref<UIImage>(object.GetComponent<UIImage>()),
            Ref<UIImage>(object.Find(layout.settingsSlider->mark)->GetComponent<UIImage>()),
            layout.settingsSlider->colors);
    }
    if (layout.progressFill) {
        auto* bar = object.AddComponent<ProgressBar>();
        bar->SetFillRect(object.Find(*layout.progressFill)->GetComponent<RectTransform>());
    }
    if (layout.animatedItems) {
        object.AddComponent<UI::AnimatedItemWindow>(Ref<RectTransform>(&RectTransform::GetOrAdd(object)));
        object.AddComponent<UI::AnimatedItemViewPoolController>(AnimatedItemViewTemplate(*layout.animatedItems));
    }
    if (layout.fingerCursor) {
        object.Find(*layout.fingerCursor)->AddComponent<Systems::FingerCursor>();
        object.AddComponent<Systems::FingerCursorController>();
    }
    if (layout.currencyPanel) {
        const auto& [currency, text, image] = *layout.currencyPanel;
        object.AddComponent<Currencies::CurrencyPanelHandler>(
            currency, Ref<Text>(object.Find(text)->GetComponent<Text>()),
            Ref<UIImage>(object.Find(image)->GetComponent<UIImage>()));
    }
    if (layout.levelPanel) {
        object.AddComponent<UIs::LevelPanel>(Ref<Text>(object.Find(layout.levelPanel->first)->GetComponent<Text>()),
                                             Ref<Text>(object.Find(layout.levelPanel->second)->GetComponent<Text>()));
    }
}

void BuildTemplate(GameObject& root, const TemplateSpec& layout) {
    BuildNode(root, layout.root);
    auto* canvas = root.AddComponent<Canvas>();
    canvas->SetRenderMode(layout.renderMode);
    canvas->SetSortingOrder(layout.sortingOrder);
    root.AddComponent<CanvasGroup>();
    if (layout.openLoading) {
        GameObject* slider = root.Find(layout.openLoading->first);
        GameObject* label = root.Find(layout.openLoading->second);
        root.AddComponent<UI::GameOpenLoading>(Ref<ProgressBar>(slider->GetComponent<ProgressBar>()),
                                               Ref<Text>(label->GetComponent<Text>()));
        return;
    }
    UI::BaseWindow* window = nullptr;
    if (layout.feedback) {
        Ref<RectTransform> content(root.Find(layout.feedback->first)->GetComponent<RectTransform>());
        GameObject* shown = root.Find(layout.feedback->second);
        if (layout.window == TEXT_FEEDBACK)
            window = root.AddComponent<UI::TextFeedback>(content, Ref<Text>(shown->GetComponent<Text>()));
        else
            window = root.AddComponent<UI::EmojiFeedback>(content, Ref<UIImage>(shown->GetComponent<UIImage>()),
                                                          layout.emojis);
    } else if (layout.tutorial) {
        Ref<UIImage> hand(root.Find(layout.tutorial->first)->GetComponent<UIImage>());
        GameObject* hint = layout.tutorialText.empty() ? nullptr : root.Find(layout.tutorialText);
        if (layout.window == TAP_HAND_TUTORIAL)
            window = root.AddComponent<Systems::TapHandTutorial>(
                hand, Ref<UIImage>(root.Find(layout.tutorial->second)->GetComponent<UIImage>()),
                hint != nullptr ? Ref<RectTransform>(&RectTransform::GetOrAdd(*hint)) : nullptr,
                hint != nullptr ? Ref<Text>(hint->GetComponent<Text>()) : nullptr);
        else if (layout.window == TUTORIAL_WINDOWS[1])
            window = root.AddComponent<Systems::SwipeHandTutorial>(hand);
        else
            window = root.AddComponent<Systems::InfoTutorial>(hand);
    } else if (layout.toast) {
        const auto& [group, panel, label] = *layout.toast;
        window = root.AddComponent<UI::ToastMessageWindow>(
            Ref<CanvasGroup>(root.Find(group)->GetComponent<CanvasGroup>()),
            Ref<RectTransform>(root.Find(panel)->GetComponent<RectTransform>()),
            Ref<Text>(root.Find(label)->GetComponent<Text>()));
    } else if (layout.settings) {
        const auto part = [&root](const std::string& path) { return root.Find(path); };
        const auto& paths = *layout.settings;
        window = root.AddComponent<UI::SettingsPopUp>(
            UI::SettingsPopUp::Parts{Ref<Toggle>(part(paths[0])->GetComponent<Toggle>()),
                                     Ref<UI::SettingsSlider>(part(paths[1])->GetComponent<UI::SettingsSlider>()),
                                     Ref<Toggle>(part(paths[2])->GetComponent<Toggle>()),
                                     Ref<UI::SettingsSlider>(part(paths[3])->GetComponent<UI::SettingsSlider>()),
                                     Ref<Toggle>(part(paths[4])->GetComponent<Toggle>()),
                                     Ref<UI::SettingsSlider>(part(paths[5])->GetComponent<UI::SettingsSlider>()),
                                     Ref<Button>(part(paths[6])->GetComponent<Button>())});
    } else {
        const auto kind = std::find_if(WINDOW_KINDS.begin(), WINDOW_KINDS.end(),
                                       [&](const WindowKind& k) { return layout.window == k.name; });
        window = kind->add(root);
    }
    window->SetActiveAtStart(layout.isActiveAtStart);
    window->SetCameraRenderMode(layout.renderMode);
    if (layout.blocker) window->SetBlockerObject(root.Find(*layout.blocker));
    if (layout.starRect)
        dynamic_cast<UI::StaticMainCanvas&>(*window).SetStarRect(
            root.Find(*layout.starRect)->GetComponent<RectTransform>());
}

}  // namespace

UI::WindowTemplate WindowTemplateReader::Parse(std::string_view text, const std::string& fileName) {
    auto layout = std::make_shared<const TemplateSpec>(Parser(text, fileName).Parse());
    return UI::WindowTemplate{layout->window,
                              Template(layout->window, [layout](GameObject& root) { BuildTemplate(root, *layout); })};
}

UI::WindowTemplate WindowTemplateReader::Load(const std::filesystem::path& path) {
    return Parse(ContentFile::Read(path), path.string());
}

}  // namespace OrcaWorks::TrailKnot::Content
