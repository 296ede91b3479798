// What a window template says, read and checked: the window's kind and settings and its tree of nodes. The
// parser fills it in from the file; the builder makes the window from it each time the template is instantiated.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/EmojiSpriteData.h"
#include "ui/SettingsSlider.h"

namespace OrcaWorks::TrailKnot::Content {

struct WindowTemplateLayout {
    struct Image {
        std::string picture;
        Platform::Color color = Platform::Color::White();
        bool preserveAspect = false;
        bool raycast = true;
    };

    struct Text {
        std::string text;
        int size = 40;
        Platform::Color color = Platform::Color::White();
        Platform::TextAlignment align = Platform::TextAlignment::MiddleCenter;
    };

    struct Button {
        std::string action;
        bool animated = false;
    };

    // A settings switch's indicator: the node's own image is the track, `mark` names the knob's image below it.
    struct Slider {
        std::string mark;
        UI::SettingsSlider::Colors colors;
    };

    struct Node {
        std::string name = "Node";
        bool active = true;
        Platform::Vector2 anchorMin{0.0f, 0.0f};
        Platform::Vector2 anchorMax{1.0f, 1.0f};
        Platform::Vector2 pivot{0.5f, 0.5f};
        Platform::Vector2 size{0.0f, 0.0f};
        Platform::Vector2 position{0.0f, 0.0f};
        std::optional<Image> image;
        std::optional<Text> text;
        std::optional<Button> button;
        std::optional<std::string> progressFill;
        std::optional<std::pair<std::string, std::string>> levelPanel;
        bool safeArea = false;
        bool timerPanel = false;
        bool canvasGroup = false;
        std::optional<std::array<std::string, 3>> currencyPanel;  // the currency's key, its text and its image
        bool toggle = false;
        std::optional<Slider> settingsSlider;
        // The icon size of the collected-item flights made below this node.
        std::optional<Platform::Vector2> animatedItems;
        std::optional<std::string> fingerCursor;  // the cursor node below, whose image follows the pointer
        std::vector<Node> children;
    };

    std::string window;
    bool isActiveAtStart = true;
    Platform::CanvasRenderMode renderMode = Platform::CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::optional<std::string> blocker;
    std::optional<std::string> starRect;
    std::optional<std::pair<std::string, std::string>> openLoading;
    std::optional<std::array<std::string, 3>> toast;              // the line's group, panel and text
    std::optional<std::pair<std::string, std::string>> tutorial;  // the hand's image and the tap ring's (or "")
    std::string tutorialText;                                     // the tutorial's hint label, or ""
    std::optional<std::pair<std::string, std::string>> feedback;  // the content, and the text or the image
    std::shared_ptr<UI::EmojiSpriteData> emojis;                  // an emoji feedback's pictures
    // The settings pop-up's parts: the vibration, sound and music switches each with its indicator, then the privacy
    // button.
    std::optional<std::array<std::string, 7>> settings;
    Node root;
};

}  // namespace OrcaWorks::TrailKnot::Content
