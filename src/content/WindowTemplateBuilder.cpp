/*
 * Makes the game objects and components of one window from a WindowTemplateLayout. Build first
 * lets BuildNode create the whole tree, depth first, then adds the canvas and finally the window
 * component, which takes references to parts found by path in that tree. The order matters,
 * because a path can be followed only once its node exists. Results of Find are used without a
 * null test, so the layout must have passed the checks of WindowTemplateParser.
 */
#include "content/WindowTemplateBuilder.h"

#include <memory>
#include <utility>

#include "audio/AudioLibrary.h"
#include "audio/UiSoundComponent.h"
#include "content/ButtonActions.h"
#include "content/WindowKinds.h"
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
#include "ui/EmojiFeedback.h"
#include "ui/GameOpenLoading.h"
#include "ui/LevelPanel.h"
#include "ui/SettingsPopUp.h"
#include "ui/SettingsSlider.h"
#include "ui/StaticMainCanvas.h"
#include "ui/TextFeedback.h"
#include "ui/ToastMessageWindow.h"

namespace OrcaWorks::TrailKnot::Content {

using namespace Platform;
using NodeSpec = WindowTemplateLayout::Node;

namespace {

// A flying icon: placed from its parent's lower-left corner, never taking a touch.
Template AnimatedItemViewTemplate(Vector2 iconSize) {
    // The size is captured by value, so the template does not depend on the layout it was made
    // from.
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

// Calls itself for the children between two groups of components: those that need just this node
// come before, those that point to nodes below come after.
void BuildNode(GameObject& object, const NodeSpec& layout) {
    // Done for every node, so Build can ask a named node for its RectTransform without the
    // template having to request one.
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
        ButtonActions::Bind(layout.button->action, *button);
        if (layout.button->animated) object.AddComponent<UIs::AnimatedButton>();
        // Every button clicks (when the game has its sounds) but a panel's, which only holds taps.
        if (layout.button->action != ButtonActions::PANEL)
            if (auto click = Systems::AudioLibrary::Shipped().FindSound(Systems::SoundType::ButtonClick))
                object.AddComponent<Systems::UiSoundComponent>(std::move(click));
    }
    if (layout.safeArea) object.AddComponent<SafeAreaFitter>();
    // Takes the Text added above on the same object, so it must stay after the text step. The
    // parser refuses a timer panel on a node without text.
    if (layout.timerPanel) object.AddComponent<UIs::TimerPanel>(Ref<Text>(object.GetComponent<Text>()));
    if (layout.canvasGroup) object.AddComponent<CanvasGroup>();
    if (layout.toggle) object.AddComponent<Toggle>();
    for (const NodeSpec& childSpec : layout.children) {
        GameObject& child = *GameObject::CreateChild(childSpec.name, object);
        BuildNode(child, childSpec);
        // Switched off after its subtree is complete, so an inactive child is built with the same
        // parts as an active one.
        child.SetActive(childSpec.active);
    }
    // Parts that refer to nodes below this one come once those exist.
    if (layout.settingsSlider) {
        // The first image is the node's own and the second belongs to the node that `mark` names.
        // The parser has made sure that both exist.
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
        // The cursor component goes on the named node, its controller on the node that carries the
        // setting.
        object.Find(*layout.fingerCursor)->AddComponent<Systems::FingerCursor>();
        object.AddComponent<Systems::FingerCursorController>();
    }
    if (layout.currencyPanel) {
        // Unpacks by position: the order must stay the one in which ReadNode of the parser fills
        // the array.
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

}  // namespace

void WindowTemplateBuilder::Build(GameObject& root, const WindowTemplateLayout& layout) {
    // Has to come first: each Find below searches the tree made here.
    BuildNode(root, layout.root);
    auto* canvas = root.AddComponent<Canvas>();
    canvas->SetRenderMode(layout.renderMode);
    canvas->SetSortingOrder(layout.sortingOrder);
    root.AddComponent<CanvasGroup>();
    // The opening screen gets no BaseWindow, so it must leave here. Further down, AddPlainWindow
    // would return null for its kind and the calls on `window` would go through that null pointer.
    if (layout.openLoading) {
        GameObject* slider = root.Find(layout.openLoading->first);
        GameObject* label = root.Find(layout.openLoading->second);
        root.AddComponent<UI::GameOpenLoading>(Ref<ProgressBar>(slider->GetComponent<ProgressBar>()),
                                               Ref<Text>(label->GetComponent<Text>()));
        return;
    }
    // One of the branches below sets it. The parser ties each group of parts to its own kind, so
    // two of these optionals are not set together.
    UI::BaseWindow* window = nullptr;
    if (layout.feedback) {
        Ref<RectTransform> content(root.Find(layout.feedback->first)->GetComponent<RectTransform>());
        GameObject* shown = root.Find(layout.feedback->second);
        // The second path names a text node for one kind and an image node for the other, hence
        // the different component asked for.
        if (layout.window == WindowKinds::TEXT_FEEDBACK)
            window = root.AddComponent<UI::TextFeedback>(content, Ref<Text>(shown->GetComponent<Text>()));
        else
            window = root.AddComponent<UI::EmojiFeedback>(content, Ref<UIImage>(shown->GetComponent<UIImage>()),
                                                          layout.emojis);
    } else if (layout.tutorial) {
        Ref<UIImage> hand(root.Find(layout.tutorial->first)->GetComponent<UIImage>());
        // An empty path stands for no label; the tap hand then receives null for both the label's
        // rectangle and its text.
        GameObject* hint = layout.tutorialText.empty() ? nullptr : root.Find(layout.tutorialText);
        // The ring's path is filled in for this kind alone and is "" for the others, so it is
        // looked up inside this branch.
        if (layout.window == WindowKinds::TAP_HAND_TUTORIAL)
            window = root.AddComponent<Systems::TapHandTutorial>(
                hand, Ref<UIImage>(root.Find(layout.tutorial->second)->GetComponent<UIImage>()),
                hint != nullptr ? Ref<RectTransform>(&RectTransform::GetOrAdd(*hint)) : nullptr,
                hint != nullptr ? Ref<Text>(hint->GetComponent<Text>()) : nullptr);
        else if (layout.window == WindowKinds::SWIPE_HAND_TUTORIAL)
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
        // The positions follow SETTINGS_FIELDS in the parser: 0 and 1 are the vibration toggle and
        // slider, 2 and 3 sound, 4 and 5 music, 6 the privacy button. Reordering one side without
        // the other would join the wrong parts.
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
        // Kinds without a function in the table were handled above, so a kind known to the parser
        // gets a window here.
        window = WindowKinds::AddPlainWindow(layout.window, root);
    }
    window->SetActiveAtStart(layout.isActiveAtStart);
    window->SetCameraRenderMode(layout.renderMode);
    if (layout.blocker) window->SetBlockerObject(root.Find(*layout.blocker));
    // The cast to a reference throws std::bad_cast for another kind of window; the parser accepts
    // 'starRect' for the StaticMainCanvas alone.
    if (layout.starRect)
        dynamic_cast<UI::StaticMainCanvas&>(*window).SetStarRect(
            root.Find(*layout.starRect)->GetComponent<RectTransform>());
}

}  // namespace OrcaWorks::TrailKnot::Content
