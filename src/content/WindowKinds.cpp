/*
 * Answers questions about window kinds from one table that pairs a kind's name with the function
 * adding its component. Checking a name, listing the names and adding a plain window all go
 * through that table, so a new kind starts with a row here. A null function marks a kind that the
 * caller has to build itself.
 */
#include "content/WindowKinds.h"

#include <array>

#include "content/NamedTable.h"
#include "ui/BoardFocusWindow.h"
#include "ui/GameFailedWindow.h"
#include "ui/GamePlayWindow.h"
#include "ui/GameWonWindow.h"
#include "ui/HudCanvas.h"
#include "ui/LoadingWindow.h"
#include "ui/MainMenuWindow.h"
#include "ui/QuitLevelPopUp.h"
#include "ui/RateUsPopUp.h"
#include "ui/StaticMainCanvas.h"

namespace OrcaWorks::TrailKnot::Content::WindowKinds {

namespace {

using Platform::GameObject;

struct WindowKind {
    const char* name;
    UI::BaseWindow* (*add)(GameObject&);  // none for a kind built with parts (or no window at all)
};

// Gives the table one function type for different components; T must derive from UI::BaseWindow
// for the returned pointer to convert.
template <typename T>
UI::BaseWindow* AddWindow(GameObject& root) {
    return root.AddComponent<T>();
}

// The size must match the rows: a larger number would compile and leave rows with a null name.
constexpr std::array<WindowKind, 18> KINDS{{
    {"MainMenuWindow", AddWindow<UIs::MainMenuWindow>},
    {"GamePlayWindow", AddWindow<UIs::GamePlayWindow>},
    {"GameWonWindow", AddWindow<UIs::GameWonWindow>},
    {"GameFailedWindow", AddWindow<UIs::GameFailedWindow>},
    {"LoadingWindow", AddWindow<UIs::LoadingWindow>},
    {STATIC_MAIN_CANVAS, AddWindow<UI::StaticMainCanvas>},
    {"HudCanvas", AddWindow<UI::HudCanvas>},
    {"QuitLevelPopUp", AddWindow<UI::QuitLevelPopUp>},
    {"BoardFocusWindow", AddWindow<UIs::BoardFocusWindow>},
    {"RateUsPopUp", AddWindow<UI::RateUsPopUp>},
    {TOAST, nullptr},
    {SETTINGS, nullptr},
    {TAP_HAND_TUTORIAL, nullptr},
    {SWIPE_HAND_TUTORIAL, nullptr},
    {INFO_TUTORIAL, nullptr},
    {TEXT_FEEDBACK, nullptr},
    {EMOJI_FEEDBACK, nullptr},
    {OPENING_SCREEN, nullptr},
}};

}  // namespace

bool IsKnown(const std::string& kind) { return NamedTable::Find(KINDS, kind) != nullptr; }

std::string KnownNames() { return NamedTable::Names(KINDS); }

bool IsTutorial(const std::string& kind) {
    return kind == TAP_HAND_TUTORIAL || kind == SWIPE_HAND_TUTORIAL || kind == INFO_TUTORIAL;
}

// A null result means either an unknown kind or one without a function, so callers that need to
// tell them apart ask IsKnown first.
UI::BaseWindow* AddPlainWindow(const std::string& kind, GameObject& root) {
    const WindowKind* found = NamedTable::Find(KINDS, kind);
    return found != nullptr && found->add != nullptr ? found->add(root) : nullptr;
}

}  // namespace OrcaWorks::TrailKnot::Content::WindowKinds
