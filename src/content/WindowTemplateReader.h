// Reads a window template from a JSON file of the content folder: the window's kind and settings and its tree of
// rectangles with their images, texts, buttons, bars and panels. A designer changes a screen here, not in code.
//
//   {"window": "MainMenuWindow", "isActiveAtStart": false, "sortingOrder": 10, "blocker": "Blocker",
//    "root": {"children": [
//      {"name": "Background", "image": {"color": "#1b2a49"}},
//      {"name": "Play", "anchors": [0.5, 0.3, 0.5, 0.3], "size": [520, 200],
//       "image": {"picture": "play", "preserveAspect": true}, "button": {"action": "Play", "animated": true}}]}}
//
// A node: "name", "active" (true), "anchors" [minX, minY, maxX, maxY] (default: stretched over the parent),
// "pivot" [x, y], "size" [w, h] (the size delta), "position" [x, y], "image" {"picture", "color",
// "preserveAspect", "raycast"}, "text" {"text", "size", "color", "align"}, "button" {"action", "animated"},
// "progressBar" {"fill": PATH}, "levelPanel" {"levelText": PATH, "levelNextText": PATH}, "safeArea" true,
// "timerPanel" true (the level countdown, in the node's text), "canvasGroup" true (a group that fades the node and
// what is below it), "currencyPanel" {"currency": "GOLD", "text": PATH, "image": PATH} (the amount and the icon
// flights land on), "fingerCursor": PATH (the node below whose image follows the pointer, placed from the
// lower-left corner of this node), "animatedItems" {"iconSize": [w, h]} (this full-screen node performs the
// collected-item flights), "toggle" true (an on/off switch), "settingsSlider" {"mark": PATH,
// "activeBackgroundColor", "activeMarkColor", "inactivateBackgroundColor", "inactivateMarkColor"} (a switch's
// indicator: the node's own image is the track, the knob's image is below it), "children" [...]. The
// StaticMainCanvas names the spot collected stars fly to with "starRect": PATH. PATHs name nodes below the root
// ("Panel/Level"). "window" is one of the game's windows or pop-ups, "ToastMessageWindow" with "toast" {"group":
// PATH, "panel": PATH, "text": PATH}, "SettingsPopUp" with "settings" {"vibrationToggle", "vibrationSlider",
// "soundToggle", "soundSlider", "musicToggle", "musicSlider", "privacyPolicyButton": PATHs}, a hand tutorial
// ("TapHandTutorial", "SwipeHandTutorial", "InfoTutorial") with "tutorial" {"hand": PATH, "ring": PATH (the tap
// hand's only), "text": PATH (its hint line, optional)}, a feedback ("TextFeedback" with "feedback" {"content": PATH,
// "text": PATH}, "EmojiFeedback" with "feedback" {"content": PATH, "image": PATH, "emojis": {"HeartEyes": PICTURE,
// ...}}), or "GameOpenLoading" for the opening screen with "openLoading" {"slider": PATH, "percentageText": PATH}.
// Mistakes throw LevelFileReader::Error "FILE:LINE:COLUMN: what".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/WindowTemplate.h"

namespace OrcaWorks::TrailKnot::Content {

class WindowTemplateReader {
public:
    static UI::WindowTemplate Parse(std::string_view text, const std::string& fileName);
    static UI::WindowTemplate Load(const std::filesystem::path& path);
};

}  // namespace OrcaWorks::TrailKnot::Content
