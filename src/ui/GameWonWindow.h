// The level-won screen.
#pragma once

#include "ui/IWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class GameWonWindow : public UI::IWindow {};

}  // namespace OrcaWorks::TrailKnot::UIs
