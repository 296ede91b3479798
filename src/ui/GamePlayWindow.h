// The in-game overlay, shown while a level is played.
#pragma once

#include "ui/IWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class GamePlayWindow : public UI::IWindow {};

}  // namespace OrcaWorks::TrailKnot::UIs
