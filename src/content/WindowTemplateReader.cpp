#include "content/WindowTemplateReader.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
#include "platform/ui/UIImage.h"
#include "rewards/TimerPanel.h"
#include "ui/AnimatedButton.h"
#include "ui/GameFailedWindow.h"
#include "ui/GameOpenLoading.h"
#include "ui/GamePlayWindow.h"
#include "ui/GameWonWindow.h"
#include "ui/LevelPanel.h"
#include "ui/LoadingWindow.h"
#include "ui/MainMenuWindow.h"
#include "ui/PlayButton.h"
#include "ui/RestartButton.h"
#include "ui/StaticMainCanvas.h"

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

const std::array<WindowKind, 7> WINDOW_KINDS{{
    {"MainMenuWindow", AddWindow<UIs::MainMenuWindow>},
    {"GamePlayWindow", AddWindow<UIs::GamePlayWindow>},
    {"GameWonWindow", AddWindow<UIs::GameWonWindow>},
    {"GameFailedWindow", AddWindow<UIs::GameFailedWindow>},
    {"LoadingWindow", AddWindow<UIs::LoadingWindow>},
    {"StaticMainCanvas", AddWindow<UI::StaticMainCanvas>},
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

const std::array<ButtonAction, 4> BUTTON_ACTIONS{{
    {"Play", BindToOwnComponent<UIs::PlayButton, &UIs::PlayButton::_StartFirstLevel>},
    {"Restart", BindToOwnComponent<UIs::RestartButton, &UIs::RestartButton::_RestartLevel>},
    {"Next", BindToWindow<UIs::GameWonWindow, &UIs::GameWonWindow::_NextButton>},
    {"Retry", BindToWindow<UIs::GameFailedWindow, &UIs::GameFailedWindow::_RetryButton>},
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

constexpr std::array<Field, 9> TEMPLATE_FIELDS{{{"window", true},
                                                {"starRect", false},
                                                {"isActiveAtStart", false},
                                                {"cameraRenderMode", false},
                                                {"sortingOrder", false},
                                                {"blocker", false},
                                                {"openLoading", false},
                                                {"root", true},
                                                {"comment", false}}};
constexpr std::array<Field, 14> NODE_FIELDS{{{"name", false},
                                             {"timerPanel", false},
                                             {"active", false},
                                             {"anchors", false},
                                             {"pivot", false},
                                             {"size", false},
                                             {"position", false},
                                             {"image", false},
                                             {"text", false},
                                             {"button", false},
                                             {"progressBar", false},
                                             {"levelPanel", false},
                                             {"safeArea", false},
                                             {"children", false}}};
constexpr std::array<Field, 4> IMAGE_FIELDS{
    {{"picture", false}, {"color", false}, {"preserveAspect", false}, {"raycast", false}}};
constexpr std::array<Field, 4> TEXT_FIELDS{{{"text", false}, {"size", false}, {"color", false}, {"align", false}}};
constexpr std::array<Field, 2> BUTTON_FIELDS{{{"action", true}, {"animated", false}}};
constexpr std::array<Field, 1> BAR_FIELDS{{{"fill", true}}};
constexpr std::array<Field, 2> PANEL_FIELDS{{{"levelText", true}, {"levelNextText", true}}};
constexpr std::array<Field, 2> OPENING_FIELDS{{{"slider", true}, {"percentageText", true}}};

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
    const std::vector<float> xy = node.Numbers(2, -CANVAS_LIMIT, CANVAS_LIMIT, "'" + field + "' must be two numbers like [0.5, 0.5]");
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
        TemplateSpec spec;
        const LevelFileNode& window = fields["window"];
        spec.window = window.Text("'window' must name the kind of window");
        const bool known = std::any_of(WINDOW_KINDS.begin(), WINDOW_KINDS.end(),
                                       [&](const WindowKind& kind) { return spec.window == kind.name; });
        if (!known) window.Fail("unknown window '" + spec.window + "'; known are " + Names(WINDOW_KINDS));
        if (fields.Has("isActiveAtStart"))
            spec.isActiveAtStart = ReadFlag(fields["isActiveAtStart"], "isActiveAtStart");
        if (fields.Has("cameraRenderMode")) spec.renderMode = ReadRenderMode(fields["cameraRenderMode"]);
        if (fields.Has("sortingOrder"))
            spec.sortingOrder = fields["sortingOrder"].WholeNumber(
                -1000, 1000, "'sortingOrder' must be a whole number from -1000 to 1000");
        const LevelFileNode& rootNode = fields["root"];
        spec.root = ReadNode(rootNode, "'root'");
        spec.root.name = spec.window;
        if (fields.Has("blocker")) spec.blocker = ReadPath(fields["blocker"], "blocker", spec.root);
        if (fields.Has("starRect")) {
            if (spec.window != "StaticMainCanvas")
                fields["starRect"].Fail("'starRect' belongs to the StaticMainCanvas");
            spec.starRect = ReadPath(fields["starRect"], "starRect", spec.root);
        }
        const bool opening = spec.window == WindowTemplateReader::OPENING_SCREEN;
        if (opening != fields.Has("openLoading"))
            (opening ? root : fields["openLoading"])
                .Fail(opening ? "the opening screen needs 'openLoading' with its 'slider' and 'percentageText'"
                              : "'openLoading' belongs to the opening screen (\"window\": \"GameOpenLoading\")");
        if (opening) {
            const LevelFileNode::Fields parts = Object(fields["openLoading"], OPENING_FIELDS, "'openLoading'");
            spec.openLoading = {ReadPath(parts["slider"], "slider", spec.root),
                                ReadPath(parts["percentageText"], "percentageText", spec.root)};
        }
        CheckPaths(rootNode, spec.root, spec.root);
        return spec;
    }

private:
    template <std::size_t N>
    static std::string Names(const std::array<WindowKind, N>& kinds) {
        std::string names;
        for (const WindowKind& kind : kinds) names += (names.empty() ? "" : ", ") + std::string(kind.name);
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
    void CheckPaths(const LevelFileNode& node, const NodeSpec& spec, const NodeSpec& root) {
        const LevelFileNode::Fields fields = node.ReadFields(NODE_FIELDS, "");
        const auto check = [&](const std::string& path, const LevelFileNode& where, const NodeSpec& from) {
            if (Find(from, path) == nullptr) where.Fail("'" + path + "' names no node below '" + from.name + "'");
        };
        if (spec.progressFill) check(*spec.progressFill, fields["progressBar"], spec);
        if (spec.levelPanel) {
            check(spec.levelPanel->first, fields["levelPanel"], spec);
            check(spec.levelPanel->second, fields["levelPanel"], spec);
        }
        if (!fields.Has("children")) return;
        const std::vector<LevelFileNode> children = fields["children"].Elements();
        for (std::size_t i = 0; i < children.size(); ++i) CheckPaths(children[i], spec.children[i], root);
    }

    NodeSpec ReadNode(const LevelFileNode& node, const std::string& owner) {
        const LevelFileNode::Fields fields = Object(node, NODE_FIELDS, owner);
        NodeSpec spec;
        if (fields.Has("name")) spec.name = fields["name"].Text("'name' must be text");
        const std::string self = fields.Has("name") ? "node '" + spec.name + "'" : owner;
        if (fields.Has("active")) spec.active = ReadFlag(fields["active"], "active");
        if (fields.Has("anchors")) {
            const std::vector<float> a =
                fields["anchors"].Numbers(4, -CANVAS_LIMIT, CANVAS_LIMIT,
                                      "'anchors' must be four numbers [minX, minY, maxX, maxY]");
            spec.anchorMin = {a[0], a[1]};
            spec.anchorMax = {a[2], a[3]};
        }
        if (fields.Has("pivot")) spec.pivot = ReadPair(fields["pivot"], "pivot");
        if (fields.Has("size")) spec.size = ReadPair(fields["size"], "size");
        if (fields.Has("position")) spec.position = ReadPair(fields["position"], "position");
        if (fields.Has("image")) spec.image = ReadImage(fields["image"], self);
        if (fields.Has("text")) spec.text = ReadText(fields["text"], self);
        if (fields.Has("button")) spec.button = ReadButton(fields["button"], self);
        if (fields.Has("progressBar")) {
            const LevelFileNode::Fields bar = Object(fields["progressBar"], BAR_FIELDS, "'progressBar' of " + self);
            spec.progressFill = bar["fill"].Text("'fill' must name the bar's fill node");
        }
        if (fields.Has("levelPanel")) {
            const LevelFileNode::Fields panel = Object(fields["levelPanel"], PANEL_FIELDS, "'levelPanel' of " + self);
            spec.levelPanel = {panel["levelText"].Text("'levelText' must name a text node"),
                               panel["levelNextText"].Text("'levelNextText' must name a text node")};
        }
        if (fields.Has("safeArea")) spec.safeArea = ReadFlag(fields["safeArea"], "safeArea");
        if (fields.Has("timerPanel")) {
            spec.timerPanel = ReadFlag(fields["timerPanel"], "timerPanel");
            if (spec.timerPanel && !spec.text) fields["timerPanel"].Fail("a 'timerPanel' shows its time in the node's 'text'");
        }
        if (fields.Has("children")) {
            const LevelFileNode& list = fields["children"];
            if (!list.Value().is_array()) list.Fail("'children' must be a list of nodes");
            const std::vector<LevelFileNode> children = list.Elements();
            for (std::size_t i = 0; i < children.size(); ++i)
                spec.children.push_back(ReadNode(children[i], "child " + std::to_string(i + 1) + " of " + self));
        }
        return spec;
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
        if (!known) action.Fail("unknown button action '" + button.action + "'; known are Play, Restart, Next, Retry");
        if (fields.Has("animated")) button.animated = ReadFlag(fields["animated"], "animated");
        return button;
    }

    std::string_view text;
    LevelFileSource source;
};

// ---- Building ----------------------------------------------------------------------------------------------

void BuildNode(GameObject& object, const NodeSpec& spec) {
    RectTransform& rect = RectTransform::GetOrAdd(object);
    rect.SetAnchors(spec.anchorMin, spec.anchorMax);
    rect.SetPivot(spec.pivot);
    rect.SetSizeDelta(spec.size);
    rect.SetAnchoredPosition(spec.position);
    if (spec.image) {
        auto* image = object.AddComponent<UIImage>();
        image->SetSprite(spec.image->picture);
        image->SetColor(spec.image->color);
        image->SetPreserveAspect(spec.image->preserveAspect);
        image->SetRaycastTarget(spec.image->raycast);
    }
    if (spec.text) {
        auto* text = object.AddComponent<Text>();
        text->SetText(spec.text->text);
        text->SetFontSize(spec.text->size);
        text->SetColor(spec.text->color);
        text->SetAlignment(spec.text->align);
    }
    if (spec.button) {
        auto* button = object.AddComponent<Button>();
        const auto action = std::find_if(BUTTON_ACTIONS.begin(), BUTTON_ACTIONS.end(),
                                         [&](const ButtonAction& a) { return spec.button->action == a.name; });
        action->bind(*button);
        if (spec.button->animated) object.AddComponent<UIs::AnimatedButton>();
    }
    if (spec.safeArea) object.AddComponent<SafeAreaFitter>();
    if (spec.timerPanel) object.AddComponent<UIs::TimerPanel>(Ref<Text>(object.GetComponent<Text>()));
    for (const NodeSpec& childSpec : spec.children) {
        GameObject& child = *GameObject::CreateChild(childSpec.name, object);
        BuildNode(child, childSpec);
        child.SetActive(childSpec.active);
    }
    // Parts that refer to nodes below this one come once those exist.
    if (spec.progressFill) {
        auto* bar = object.AddComponent<ProgressBar>();
        bar->SetFillRect(object.Find(*spec.progressFill)->GetComponent<RectTransform>());
    }
    if (spec.levelPanel) {
        object.AddComponent<UIs::LevelPanel>(Ref<Text>(object.Find(spec.levelPanel->first)->GetComponent<Text>()),
                                             Ref<Text>(object.Find(spec.levelPanel->second)->GetComponent<Text>()));
    }
}

void BuildTemplate(GameObject& root, const TemplateSpec& spec) {
    BuildNode(root, spec.root);
    auto* canvas = root.AddComponent<Canvas>();
    canvas->SetRenderMode(spec.renderMode);
    canvas->SetSortingOrder(spec.sortingOrder);
    root.AddComponent<CanvasGroup>();
    if (spec.openLoading) {
        GameObject* slider = root.Find(spec.openLoading->first);
        GameObject* label = root.Find(spec.openLoading->second);
        root.AddComponent<UI::GameOpenLoading>(Ref<ProgressBar>(slider->GetComponent<ProgressBar>()),
                                               Ref<Text>(label->GetComponent<Text>()));
        return;
    }
    const auto kind = std::find_if(WINDOW_KINDS.begin(), WINDOW_KINDS.end(),
                                   [&](const WindowKind& k) { return spec.window == k.name; });
    UI::BaseWindow* window = kind->add(root);
    window->SetActiveAtStart(spec.isActiveAtStart);
    window->SetCameraRenderMode(spec.renderMode);
    if (spec.blocker) window->SetBlockerObject(root.Find(*spec.blocker));
    if (spec.starRect)
        dynamic_cast<UI::StaticMainCanvas&>(*window).SetStarRect(root.Find(*spec.starRect)->GetComponent<RectTransform>());
}

}  // namespace

UI::WindowTemplate WindowTemplateReader::Parse(std::string_view text, const std::string& fileName) {
    auto spec = std::make_shared<const TemplateSpec>(Parser(text, fileName).Parse());
    return UI::WindowTemplate{spec->window,
                              Template(spec->window, [spec](GameObject& root) { BuildTemplate(root, *spec); })};
}

UI::WindowTemplate WindowTemplateReader::Load(const std::filesystem::path& path) {
    return Parse(ContentFile::Read(path), path.string());
}

}  // namespace OrcaWorks::TrailKnot::Content
