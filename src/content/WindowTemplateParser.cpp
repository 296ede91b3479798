/*
 * Reads a window template from JSON text and checks it, so that the builder can follow its paths
 * without testing them again. Parser::Parse settles the window's kind, reads the node tree with
 * ReadNode, then resolves the paths of the kind's own parts against that tree. CheckPaths walks
 * the tree a second time for paths written inside nodes, which may name children not yet read
 * during the first walk. The first mistake ends the work by throwing from Fail at the place in the
 * file where it stands.
 */
#include "content/WindowTemplateParser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ButtonActions.h"
#include "content/ContentFile.h"
#include "content/ContentFileNode.h"
#include "content/NamedTable.h"
#include "content/WindowKinds.h"
#include "ui/EmojiType.h"

namespace OrcaWorks::TrailKnot::Content {

using namespace Platform;
using Field = ContentFileNode::FieldRule;
using ImageSpec = WindowTemplateLayout::Image;
using TextSpec = WindowTemplateLayout::Text;
using ButtonSpec = WindowTemplateLayout::Button;
using SliderSpec = WindowTemplateLayout::Slider;
using NodeSpec = WindowTemplateLayout::Node;

namespace {

// Far beyond any screen in canvas units, so a mistyped number is refused before it reaches the layout.
constexpr float CANVAS_LIMIT = 100000.0f;

struct AlignmentName {
    const char* name;
    TextAlignment alignment;
};
// ReadText looks names up here by exact text, so "middlecenter" is refused.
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

// Required are just the two fields that each kind needs; whether 'toast', 'settings' and the like
// must be there depends on the kind, and Parse checks that. 'comment' is listed so that it is
// accepted, and nothing here reads it.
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
// Nothing is required, so {} is a valid node: it keeps the defaults of WindowTemplateLayout::Node,
// with the name "Node" and anchors from 0 to 1. ReadNode and CheckPaths both read nodes with this
// table.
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
// 'text', 'image' and 'emojis' are optional here because the two feedback kinds need different
// ones; ReadFeedback enforces the choice.
constexpr std::array<Field, 4> FEEDBACK_FIELDS{
    {{"content", true}, {"text", false}, {"image", false}, {"emojis", false}}};
// 'ring' is optional in the table, but Parse demands it for the tap hand and refuses it for the
// other tutorials.
constexpr std::array<Field, 3> TUTORIAL_FIELDS{{{"hand", true}, {"ring", false}, {"text", false}}};
constexpr std::array<Field, 3> TOAST_FIELDS{{{"group", true}, {"panel", true}, {"text", true}}};
// Both order and endings carry meaning. The position of a field is its index in layout.settings,
// which the builder reads by number, and the ending "Toggle", "Slider" or "Button" tells
// ReadSettingsParts what the named node must have.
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

// Takes JSON booleans alone: 1 and "true" are refused.
bool ReadFlag(const ContentFileNode& node, const std::string& field) {
    if (!node.Value().is_boolean()) node.Fail("'" + field + "' must be true or false");
    return node.Value().get<bool>();
}

// An empty result from ParseColor means the text is no colour; Fail throws, so the last line has a
// value to return.
Color ReadColor(const ContentFileNode& node) {
    const std::string mistake = "'color' must be a colour like \"#ffcc00\" or \"#ffcc0080\"";
    const auto color = ContentFile::ParseColor(node.Text(mistake), true);
    if (!color) node.Fail(mistake);
    return *color;
}

// Asks Numbers for two values, so the indexes 0 and 1 are there to use. The canvas limit holds for
// pivots as well as for sizes and positions.
Vector2 ReadPair(const ContentFileNode& node, const std::string& field) {
    const std::vector<float> xy =
        node.Numbers(2, -CANVAS_LIMIT, CANVAS_LIMIT, "'" + field + "' must be two numbers like [0.5, 0.5]");
    return {xy[0], xy[1]};
}

// Works through one template text. It keeps a view of the text and not a copy, so the text has to
// outlive the parser.
class Parser {
public:
    Parser(std::string_view text, const std::string& fileName) : text(text), source(text, fileName) {}

    // The order of steps carries the checks: the kind comes first because later tests depend on
    // it, then the tree, because ReadPath searches it, then the kind's parts, and last the paths
    // inside the nodes.
    WindowTemplateLayout Parse() {
        const nlohmann::json document = ContentFile::Parse(text, source);
        const ContentFileNode root(source, document, source.Positions().DocumentOffset());
        if (!document.is_object()) root.Fail("a window template is one JSON object");
        const ContentFileNode::Fields fields = root.ReadFields(TEMPLATE_FIELDS, "");
        WindowTemplateLayout layout;
        const ContentFileNode& window = fields["window"];
        layout.window = window.Text("'window' must name the kind of window");
        // Refused early, so the comparisons below deal with a kind from the table.
        if (!WindowKinds::IsKnown(layout.window))
            window.Fail("unknown window '" + layout.window + "'; known are " + WindowKinds::KnownNames());
        if (fields.Has("isActiveAtStart"))
            layout.isActiveAtStart = ReadFlag(fields["isActiveAtStart"], "isActiveAtStart");
        if (fields.Has("cameraRenderMode")) layout.renderMode = ReadRenderMode(fields["cameraRenderMode"]);
        if (fields.Has("sortingOrder"))
            layout.sortingOrder = fields["sortingOrder"].WholeNumber(
                -1000, 1000, "'sortingOrder' must be a whole number from -1000 to 1000");
        const ContentFileNode& rootNode = fields["root"];
        // Must be read before 'blocker', 'starRect' and the parts of the kind, whose paths are
        // looked up in layout.root.
        layout.root = ReadNode(rootNode, "'root'");
        // Replaces a name given in the file. Paths start below the root, so its name is not part
        // of them: a child is "Panel", not "MainMenuWindow/Panel".
        layout.root.name = layout.window;
        if (fields.Has("blocker")) layout.blocker = ReadPath(fields["blocker"], "blocker", layout.root);
        if (fields.Has("starRect")) {
            // The builder casts the window to StaticMainCanvas when this path is set, so another
            // kind must not get through with it.
            if (layout.window != WindowKinds::STATIC_MAIN_CANVAS)
                fields["starRect"].Fail("'starRect' belongs to the StaticMainCanvas");
            layout.starRect = ReadPath(fields["starRect"], "starRect", layout.root);
        }
        const bool opening = layout.window == WindowKinds::OPENING_SCREEN;
        // One comparison catches two mistakes: an opening screen without 'openLoading', and
        // 'openLoading' in another kind. The first is reported at the whole object, as there is no
        // field to point to, the second at the stray field. The toast, settings, tutorial and
        // feedback tests below work the same way.
        if (opening != fields.Has("openLoading"))
            (opening ? root : fields["openLoading"])
                .Fail(opening ? "the opening screen needs 'openLoading' with its 'slider' and 'percentageText'"
                              : "'openLoading' belongs to the opening screen (\"window\": \"GameOpenLoading\")");
        if (opening) {
            const ContentFileNode::Fields parts = Object(fields["openLoading"], OPENING_FIELDS, "'openLoading'");
            layout.openLoading = {ReadPath(parts["slider"], "slider", layout.root),
                                  ReadPath(parts["percentageText"], "percentageText", layout.root)};
        }
        const bool toast = layout.window == WindowKinds::TOAST;
        if (toast != fields.Has("toast"))
            (toast ? root : fields["toast"])
                .Fail(toast ? "the toast needs 'toast' with its 'group', 'panel' and 'text'"
                            : "'toast' belongs to the toast (\"window\": \"ToastMessageWindow\")");
        if (toast) {
            const ContentFileNode::Fields parts = Object(fields["toast"], TOAST_FIELDS, "'toast'");
            // The order group, panel, text is the one the builder unpacks.
            layout.toast = {ReadPath(parts["group"], "group", layout.root),
                            ReadPath(parts["panel"], "panel", layout.root),
                            ReadPath(parts["text"], "text", layout.root)};
            // Find cannot return null here, since ReadPath has just accepted the same path. The
            // 'panel' gets no such test: the builder takes its RectTransform, which each node
            // receives.
            if (!Find(layout.root, (*layout.toast)[0])->canvasGroup)
                parts["group"].Fail("the toast's 'group' needs \"canvasGroup\": true");
            if (!Find(layout.root, (*layout.toast)[2])->text) parts["text"].Fail("the toast's 'text' needs a \"text\"");
        }
        const bool settings = layout.window == WindowKinds::SETTINGS;
        if (settings != fields.Has("settings"))
            (settings ? root : fields["settings"])
                .Fail(settings ? "the settings pop-up needs 'settings' with its switches, indicators and privacy button"
                               : "'settings' belongs to the settings pop-up (\"window\": \"SettingsPopUp\")");
        if (settings)
            layout.settings = ReadSettingsParts(Object(fields["settings"], SETTINGS_FIELDS, "'settings'"), layout.root);
        const bool tutorial = WindowKinds::IsTutorial(layout.window);
        if (tutorial != fields.Has("tutorial"))
            (tutorial ? root : fields["tutorial"])
                .Fail(tutorial ? "a hand tutorial needs 'tutorial' with its 'hand' image"
                               : "'tutorial' belongs to the hand tutorials (\"TapHandTutorial\", ...)");
        if (tutorial) {
            const ContentFileNode::Fields parts = Object(fields["tutorial"], TUTORIAL_FIELDS, "'tutorial'");
            const bool tap = layout.window == WindowKinds::TAP_HAND_TUTORIAL;
            // Same two-way test as for the kinds: a tap hand without a ring is reported at
            // 'tutorial', a ring in another tutorial at the ring itself.
            if (tap != parts.Has("ring"))
                (tap ? fields["tutorial"] : parts["ring"])
                    .Fail(tap ? "the tap hand needs its 'ring'" : "only the tap hand has a 'ring'");
            // The second path stays "" for tutorials without a ring, so it must not be looked up
            // unless `tap` is true.
            layout.tutorial = {ReadPath(parts["hand"], "hand", layout.root),
                               tap ? ReadPath(parts["ring"], "ring", layout.root) : ""};
            if (!Find(layout.root, layout.tutorial->first)->image)
                parts["hand"].Fail("the tutorial's 'hand' needs an \"image\"");
            // `tap` is tested first, which keeps Find from being called with the empty path and
            // its null result from being dereferenced.
            if (tap && !Find(layout.root, layout.tutorial->second)->image)
                parts["ring"].Fail("the tutorial's 'ring' needs an \"image\"");
            // The label is optional; without it tutorialText stays empty, which the builder reads
            // as no label.
            if (parts.Has("text")) {
                layout.tutorialText = ReadPath(parts["text"], "text", layout.root);
                if (!Find(layout.root, layout.tutorialText)->text)
                    parts["text"].Fail("the tutorial's 'text' needs a \"text\"");
            }
        }
        const bool feedback =
            layout.window == WindowKinds::TEXT_FEEDBACK || layout.window == WindowKinds::EMOJI_FEEDBACK;
        if (feedback != fields.Has("feedback"))
            (feedback ? root : fields["feedback"])
                .Fail(feedback ? "a feedback needs 'feedback' with its 'content'"
                               : "'feedback' belongs to the feedbacks (\"TextFeedback\", \"EmojiFeedback\")");
        if (feedback) ReadFeedback(fields["feedback"], layout);
        // Comes last, when the tree is complete and has its final root name, which the messages
        // use.
        CheckPaths(rootNode, layout.root, layout.root);
        return layout;
    }

private:
    // Each switch names a "toggle" node, each indicator a "settingsSlider" node, the privacy button a button.
    std::array<std::string, 7> ReadSettingsParts(const ContentFileNode::Fields& parts, const NodeSpec& root) {
        std::array<std::string, 7> paths;
        // `paths` must be as long as SETTINGS_FIELDS, as one index runs over both. For i = 1 the
        // field is "vibrationSlider", so its node needs a 'settingsSlider', and its path lands in
        // paths[1].
        for (std::size_t i = 0; i < SETTINGS_FIELDS.size(); ++i) {
            const std::string field = SETTINGS_FIELDS[i].name;
            paths[i] = ReadPath(parts[field], field, root);
            // ReadPath has thrown already if the path names no node, so the pointer is not null.
            const NodeSpec& node = *Find(root, paths[i]);
            if (field.ends_with("Toggle") && !node.toggle) parts[field].Fail("'" + field + "' needs \"toggle\": true");
            if (field.ends_with("Slider") && !node.settingsSlider)
                parts[field].Fail("'" + field + "' needs a \"settingsSlider\"");
            if (field.ends_with("Button") && !node.button) parts[field].Fail("'" + field + "' needs a \"button\"");
        }
        return paths;
    }

    // N is deduced from the rule table, so one function serves tables of different lengths. The
    // object test comes before ReadFields so that a list or a number is reported with the owner's
    // name.
    template <std::size_t N>
    ContentFileNode::Fields Object(const ContentFileNode& node, const std::array<Field, N>& rules,
                                   const std::string& owner) {
        if (!node.Value().is_object()) node.Fail(owner + " must be an object");
        return node.ReadFields(rules, owner);
    }

    static CanvasRenderMode ReadRenderMode(const ContentFileNode& node) {
        const std::string mistake = "'cameraRenderMode' must be \"overlay\", \"camera\" or \"world\"";
        const std::string mode = node.Text(mistake);
        if (mode == "overlay") return CanvasRenderMode::ScreenSpaceOverlay;
        if (mode == "camera") return CanvasRenderMode::ScreenSpaceCamera;
        if (mode == "world") return CanvasRenderMode::WorldSpace;
        // Fail throws, so the function does not run off its end without a value.
        node.Fail(mistake);
    }

    // A path of node names below the root; a path that names no node is refused where it is written.
    std::string ReadPath(const ContentFileNode& node, const std::string& field, const NodeSpec& root) {
        // Returns the path as written and not the node: the builder follows it again in the game
        // objects it makes, once for each window.
        std::string path = node.Text("'" + field + "' must name a node below the root, like \"Panel/Level\"");
        if (Find(root, path) == nullptr) node.Fail("'" + field + "' names no node: '" + path + "'");
        return path;
    }

    // A text feedback names its 'text' node, an emoji feedback its 'image' node and the picture of each face.
    void ReadFeedback(const ContentFileNode& node, WindowTemplateLayout& layout) {
        // Fills layout.feedback and, for an emoji feedback, layout.emojis. It needs layout.window
        // and layout.root to be set already.
        const ContentFileNode::Fields parts = Object(node, FEEDBACK_FIELDS, "'feedback'");
        const bool text = layout.window == WindowKinds::TEXT_FEEDBACK;
        // The field this kind must have; the other of the two is refused below.
        const char* shown = text ? "text" : "image";
        if (!parts.Has(shown)) node.Fail(std::string("the ") + layout.window + " needs its '" + shown + "'");
        if (parts.Has(text ? "image" : "text"))
            parts[text ? "image" : "text"].Fail(std::string("a ") + layout.window + " has no '" +
                                                (text ? "image" : "text") + "'");
        // Equality is the mistake here: a text feedback with 'emojis' (true, true) or an emoji
        // feedback without them (false, false). The two correct cases differ.
        if (text == parts.Has("emojis"))
            (text ? parts["emojis"] : node)
                .Fail(text ? "only an emoji feedback has 'emojis'"
                           : "an emoji feedback needs its 'emojis', like {\"HeartEyes\": \"emoji_heart_eyes\"}");
        layout.feedback = {ReadPath(parts["content"], "content", layout.root),
                           ReadPath(parts[shown], shown, layout.root)};
        const NodeSpec& target = *Find(layout.root, layout.feedback->second);
        // The named node must carry the component the builder will ask it for: a text for one
        // kind, an image for the other.
        if (text ? !target.text : !target.image)
            parts[shown].Fail(std::string("the feedback's '") + shown + "' needs a \"" + shown + "\"");
        // Leaves layout.emojis null for a text feedback, whose window is built without it.
        if (text) return;
        const ContentFileNode& emojis = parts["emojis"];
        if (!emojis.Value().is_object())
            emojis.Fail("'emojis' must map faces to pictures, like {\"HeartEyes\": \"emoji_heart_eyes\"}");
        layout.emojis = std::make_shared<UI::EmojiSpriteData>();
        // items() yields plain JSON values without a place in the file, so mistakes in single
        // entries are reported at 'emojis' as a whole, with the face named in the message.
        for (const auto& [face, picture] : emojis.Value().items()) {
            const auto type = UI::EmojiTypeNamed(face);
            // None is a value of the enum but not a face that can have a picture, so its name is
            // refused like an unknown one.
            if (!type || *type == UI::EmojiType::None)
                emojis.Fail("unknown face '" + face + "', like \"HeartEyes\" or \"Sad\"");
            if (!picture.is_string()) emojis.Fail("the picture of '" + face + "' must be a picture's name");
            layout.emojis->emojiDetails.push_back({picture.get<std::string>(), *type});
        }
    }

    // True if the node or a node at some depth below it has an image. A node without children ends
    // the recursion, as any_of over an empty range is false.
    static bool HasImage(const NodeSpec& node) {
        return node.image || std::any_of(node.children.begin(), node.children.end(), HasImage);
    }

    // Follows a path from child to child and returns null as soon as a part has no match. For
    // "Panel/Level" the first turn takes "Panel" and moves start to 6, the second finds no slash,
    // takes "Level" and returns that node. `from` itself is not a candidate, and among children of
    // the same name the first wins.
    static const NodeSpec* Find(const NodeSpec& from, const std::string& path) {
        const NodeSpec* node = &from;
        std::size_t start = 0;
        // start may equal the length after a closing slash: "Panel/" then looks for a child with
        // an empty name below Panel, and is refused if there is none.
        while (start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            // npos as the count makes substr take the rest of the path, which is the last part.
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
    void CheckPaths(const ContentFileNode& node, const NodeSpec& layout, const NodeSpec& root) {
        // Reads the fields again because NodeSpec keeps no file positions, and the messages need
        // the node where the path was written.
        const ContentFileNode::Fields fields = node.ReadFields(NODE_FIELDS, "");
        // Looks from the node that carries the path and not from the root: a bar with "fill":
        // "Fill" needs a child Fill of its own.
        const auto check = [&](const std::string& path, const ContentFileNode& where, const NodeSpec& from) {
            if (Find(from, path) == nullptr) where.Fail("'" + path + "' names no node below '" + from.name + "'");
        };
        if (layout.progressFill) check(*layout.progressFill, fields["progressBar"], layout);
        if (layout.levelPanel) {
            check(layout.levelPanel->first, fields["levelPanel"], layout);
            check(layout.levelPanel->second, fields["levelPanel"], layout);
        }
        if (layout.settingsSlider) {
            check(layout.settingsSlider->mark, fields["settingsSlider"], layout);
            // The check before it has to stay first, since it throws for a missing node and so
            // keeps this Find from returning null. The cursor and currency tests below rest on the
            // same order.
            if (!Find(layout, layout.settingsSlider->mark)->image)
                fields["settingsSlider"].Fail("the knob '" + layout.settingsSlider->mark + "' has no \"image\"");
        }
        if (layout.fingerCursor) {
            check(*layout.fingerCursor, fields["fingerCursor"], layout);
            // An image deeper down is enough for a cursor, unlike the knob of a slider, which must
            // have the image on the named node itself.
            if (!HasImage(*Find(layout, *layout.fingerCursor)))
                fields["fingerCursor"].Fail("the cursor '" + *layout.fingerCursor +
                                            "' needs an \"image\" on it or below it");
        }
        if (layout.currencyPanel) {
            const auto& [currency, text, image] = *layout.currencyPanel;
            check(text, fields["currencyPanel"], layout);
            check(image, fields["currencyPanel"], layout);
            // The builder hands both components to the currency panel, so the nodes must have them
            // and not merely exist.
            if (!Find(layout, text)->text) fields["currencyPanel"].Fail("'" + text + "' has no \"text\"");
            if (!Find(layout, image)->image) fields["currencyPanel"].Fail("'" + image + "' has no \"image\"");
        }
        if (!fields.Has("children")) return;
        const std::vector<ContentFileNode> children = fields["children"].Elements();
        // Index i means the same child on both sides, because ReadNode adds one entry to
        // layout.children for each element of the list, in file order.
        for (std::size_t i = 0; i < children.size(); ++i) CheckPaths(children[i], layout.children[i], root);
    }

    // Reads one node and, through itself, the nodes below it. Paths to children are taken as plain
    // text here, because the children are read last; CheckPaths tests them later. `owner`
    // describes the node in messages until its name is known.
    NodeSpec ReadNode(const ContentFileNode& node, const std::string& owner) {
        const ContentFileNode::Fields fields = Object(node, NODE_FIELDS, owner);
        NodeSpec layout;
        if (fields.Has("name")) layout.name = fields["name"].Text("'name' must be text");
        // Builds up as the tree deepens: an unnamed second child of the node Panel is called
        // "child 2 of node 'Panel'", and a named one "node 'Level'".
        const std::string self = fields.Has("name") ? "node '" + layout.name + "'" : owner;
        if (fields.Has("active")) layout.active = ReadFlag(fields["active"], "active");
        if (fields.Has("anchors")) {
            const std::vector<float> a = fields["anchors"].Numbers(
                4, -CANVAS_LIMIT, CANVAS_LIMIT, "'anchors' must be four numbers [minX, minY, maxX, maxY]");
            // The lower left corner comes first: [0, 0.5, 1, 1] gives a minimum of (0, 0.5) and a
            // maximum of (1, 1).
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
            const ContentFileNode::Fields bar = Object(fields["progressBar"], BAR_FIELDS, "'progressBar' of " + self);
            layout.progressFill = bar["fill"].Text("'fill' must name the bar's fill node");
        }
        if (fields.Has("levelPanel")) {
            const ContentFileNode::Fields panel = Object(fields["levelPanel"], PANEL_FIELDS, "'levelPanel' of " + self);
            layout.levelPanel = {panel["levelText"].Text("'levelText' must name a text node"),
                                 panel["levelNextText"].Text("'levelNextText' must name a text node")};
        }
        if (fields.Has("safeArea")) layout.safeArea = ReadFlag(fields["safeArea"], "safeArea");
        if (fields.Has("timerPanel")) {
            layout.timerPanel = ReadFlag(fields["timerPanel"], "timerPanel");
            // Relies on 'text' having been read above. With "timerPanel": false no text is needed.
            if (layout.timerPanel && !layout.text)
                fields["timerPanel"].Fail("a 'timerPanel' shows its time in the node's 'text'");
        }
        if (fields.Has("canvasGroup")) layout.canvasGroup = ReadFlag(fields["canvasGroup"], "canvasGroup");
        if (fields.Has("animatedItems")) {
            const ContentFileNode::Fields items =
                Object(fields["animatedItems"], ANIMATED_ITEMS_FIELDS, "'animatedItems' of " + self);
            layout.animatedItems = ReadPair(items["iconSize"], "iconSize");
        }
        if (fields.Has("fingerCursor"))
            layout.fingerCursor = fields["fingerCursor"].Text("'fingerCursor' must name the cursor node below");
        if (fields.Has("currencyPanel")) {
            const ContentFileNode::Fields panel =
                Object(fields["currencyPanel"], CURRENCY_PANEL_FIELDS, "'currencyPanel' of " + self);
            // CheckPaths and the builder unpack this array by position as currency, text and
            // image.
            layout.currencyPanel = {panel["currency"].Text("'currency' must name a currency, like \"GOLD\""),
                                    panel["text"].Text("'text' must name a text node"),
                                    panel["image"].Text("'image' must name an image node")};
        }
        if (fields.Has("toggle")) layout.toggle = ReadFlag(fields["toggle"], "toggle");
        if (fields.Has("settingsSlider")) {
            // Has to come after the image is read. The builder passes the node's own image to the
            // slider as its track, so there must be one.
            if (!layout.image)
                fields["settingsSlider"].Fail("a 'settingsSlider' colours the node's own \"image\" as its track");
            const ContentFileNode::Fields slider =
                Object(fields["settingsSlider"], SLIDER_FIELDS, "'settingsSlider' of " + self);
            layout.settingsSlider =
                SliderSpec{slider["mark"].Text("'mark' must name the knob's image node"),
                           {ReadColor(slider["activeBackgroundColor"]), ReadColor(slider["activeMarkColor"]),
                            ReadColor(slider["inactivateBackgroundColor"]), ReadColor(slider["inactivateMarkColor"])}};
        }
        if (fields.Has("children")) {
            const ContentFileNode& list = fields["children"];
            if (!list.Value().is_array()) list.Fail("'children' must be a list of nodes");
            const std::vector<ContentFileNode> children = list.Elements();
            // Children are numbered from 1 in messages, and the text in `self` carries the way
            // down to them.
            for (std::size_t i = 0; i < children.size(); ++i)
                layout.children.push_back(ReadNode(children[i], "child " + std::to_string(i + 1) + " of " + self));
        }
        return layout;
    }

    // Starts from the defaults, so "image": {} is accepted and gives a white image that takes
    // touches and does not keep its aspect.
    ImageSpec ReadImage(const ContentFileNode& node, const std::string& self) {
        const ContentFileNode::Fields fields = Object(node, IMAGE_FIELDS, "'image' of " + self);
        ImageSpec image;
        if (fields.Has("picture")) image.picture = fields["picture"].Text("'picture' must name a picture");
        if (fields.Has("color")) image.color = ReadColor(fields["color"]);
        if (fields.Has("preserveAspect")) image.preserveAspect = ReadFlag(fields["preserveAspect"], "preserveAspect");
        if (fields.Has("raycast")) image.raycast = ReadFlag(fields["raycast"], "raycast");
        return image;
    }

    // Fields left out keep their defaults: size 40, white, centred, with an empty text.
    TextSpec ReadText(const ContentFileNode& node, const std::string& self) {
        const ContentFileNode::Fields fields = Object(node, TEXT_FIELDS, "'text' of " + self);
        TextSpec text;
        if (fields.Has("text")) text.text = fields["text"].Text("'text' must be text");
        if (fields.Has("size"))
            text.size = fields["size"].WholeNumber(1, 1000, "'size' must be a whole number from 1 to 1000");
        if (fields.Has("color")) text.color = ReadColor(fields["color"]);
        if (fields.Has("align")) {
            const ContentFileNode& align = fields["align"];
            const std::string name = align.Text("'align' must name an alignment");
            // Null means the name is not in the table; it must be tested before the alignment is
            // read.
            const AlignmentName* found = NamedTable::Find(ALIGNMENTS, name);
            if (found == nullptr)
                align.Fail("unknown alignment '" + name + "', like \"MiddleCenter\" or \"UpperLeft\"");
            text.align = found->alignment;
        }
        return text;
    }

    ButtonSpec ReadButton(const ContentFileNode& node, const std::string& self) {
        const ContentFileNode::Fields fields = Object(node, BUTTON_FIELDS, "'button' of " + self);
        ButtonSpec button;
        const ContentFileNode& action = fields["action"];
        button.action = action.Text("'action' must name what the button does");
        // Checked here so that an unknown action is reported at its place in the file and does not
        // reach ButtonActions::Bind in the builder.
        if (!ButtonActions::IsKnown(button.action))
            action.Fail("unknown button action '" + button.action + "'; known are " + ButtonActions::KnownNames());
        if (fields.Has("animated")) button.animated = ReadFlag(fields["animated"], "animated");
        return button;
    }

    // A view into the caller's text. Locals called `text` in ReadFeedback, CheckPaths and ReadText
    // hide this member.
    std::string_view text;
    ContentFileSource source;
};

}  // namespace

// The parser lives for this one call, during which the caller's text stays valid, so keeping a
// view of it is enough.
WindowTemplateLayout WindowTemplateParser::Parse(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).Parse();
}

}  // namespace OrcaWorks::TrailKnot::Content
