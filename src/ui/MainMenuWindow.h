// The main menu, shown while the game is in its initial state.
#pragma once

#include "ui/ScreenWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class MainMenuWindow : public ScreenWindow {};

}  // namespace OrcaWorks::TrailKnot::UIs
