// The level-won screen; its button loads the level the win advanced to.
#pragma once

#include "ui/ScreenWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class GameWonWindow : public ScreenWindow {
public:
    // Click handler of the screen's next button.
    void _NextButton();
};

}  // namespace OrcaWorks::TrailKnot::UIs
