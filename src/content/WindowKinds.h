// The kinds of window a template names ("window": "MainMenuWindow") and the window component each puts on its root.
#pragma once

#include <string>

#include "platform/objects/GameObject.h"
#include "ui/BaseWindow.h"

namespace OrcaWorks::TrailKnot::Content::WindowKinds {

// The opening loading screen: a template that is not a window.
inline constexpr const char* OPENING_SCREEN = "GameOpenLoading";
// The one kind that names the spot collected stars fly to ("starRect").
inline constexpr const char* STATIC_MAIN_CANVAS = "StaticMainCanvas";
// Kinds built with the parts their template names besides the tree: the toast ("toast"), the settings pop-up
// ("settings"), the hand tutorials ("tutorial"; only the tap hand has a ring) and the feedbacks ("feedback").
inline constexpr const char* TOAST = "ToastMessageWindow";
inline constexpr const char* SETTINGS = "SettingsPopUp";
inline constexpr const char* TAP_HAND_TUTORIAL = "TapHandTutorial";
inline constexpr const char* SWIPE_HAND_TUTORIAL = "SwipeHandTutorial";
inline constexpr const char* INFO_TUTORIAL = "InfoTutorial";
inline constexpr const char* TEXT_FEEDBACK = "TextFeedback";
inline constexpr const char* EMOJI_FEEDBACK = "EmojiFeedback";

bool IsKnown(const std::string& kind);
// Every kind, comma-separated, for a message.
std::string KnownNames();
bool IsTutorial(const std::string& kind);
// Puts the window component of a kind built from its tree alone on `root`; none for the opening screen and the
// kinds built with parts.
UI::BaseWindow* AddPlainWindow(const std::string& kind, Platform::GameObject& root);

}  // namespace OrcaWorks::TrailKnot::Content::WindowKinds
