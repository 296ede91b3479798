// The in-game overlay, shown while a level is played.
#pragma once

#include "ui/ScreenWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class GamePlayWindow : public ScreenWindow {};

}  // namespace OrcaWorks::TrailKnot::UIs
