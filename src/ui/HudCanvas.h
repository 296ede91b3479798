// The level's HUD that stays on show from the level's load through its end: the countdown. Its canvas is drawn
// above the in-game overlay and under the won and failed screens, so their dimming covers it as the rest.
#pragma once

#include "ui/BaseWindow.h"

namespace OrcaWorks::UI {

class HudCanvas : public BaseWindow {};

}  // namespace OrcaWorks::UI
