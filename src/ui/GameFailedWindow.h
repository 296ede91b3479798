// The level-failed screen.
#pragma once

#include "ui/IWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class GameFailedWindow : public UI::IWindow {};

}  // namespace OrcaWorks::TrailKnot::UIs
