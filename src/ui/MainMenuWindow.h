// The main menu, shown while the game is in its initial state.
#pragma once

#include "ui/IWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class MainMenuWindow : public UI::IWindow {};

}  // namespace OrcaWorks::TrailKnot::UIs
