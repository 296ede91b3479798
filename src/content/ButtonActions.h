// What a button of a window template does when clicked, by the name the template gives it ("action": "Play").
// The shipped windows name each button node after its action, so the commands find a button by the same name.
// A new action is a name here and a row in the table of ButtonActions.cpp.
#pragma once

#include <string>

#include "platform/ui/Button.h"

namespace OrcaWorks::TrailKnot::Content::ButtonActions {

inline constexpr const char* PLAY = "Play";
inline constexpr const char* RESTART = "Restart";
inline constexpr const char* NEXT = "Next";
inline constexpr const char* RETRY = "Retry";
inline constexpr const char* MENU = "Menu";
inline constexpr const char* QUIT_LEVEL = "QuitLevel";
inline constexpr const char* QUIT = "Quit";
inline constexpr const char* STAY = "Stay";
inline constexpr const char* RATE = "Rate";
inline constexpr const char* RATE_NOT_NOW = "RateNotNow";
// A pop-up listens to its background button (and the settings pop-up to its privacy button) itself.
inline constexpr const char* POP_UP_BACKGROUND = "PopUpBackground";
inline constexpr const char* CLOSE = "Close";
// Only keeps taps on a pop-up's panel from reaching the background button behind it; it makes no sound.
inline constexpr const char* PANEL = "Panel";
inline constexpr const char* SETTINGS = "Settings";
inline constexpr const char* PRIVACY_POLICY = "PrivacyPolicy";

bool IsKnown(const std::string& action);
// Every action, comma-separated, for a message.
std::string KnownNames();
// Makes a click on `button` do `action`, which must be known.
void Bind(const std::string& action, Platform::Button& button);

}  // namespace OrcaWorks::TrailKnot::Content::ButtonActions
