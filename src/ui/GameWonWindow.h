// The level-won screen; its button loads the level the win advanced to.
#pragma once

#include "ui/ScreenWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class GameWonWindow : public ScreenWindow {
public:
    // Click handler of the screen's next button.
    void _NextButton();

protected:
    // The fanfare as the screen comes up.
    void OnPreAppear() override;
};

}  // namespace OrcaWorks::TrailKnot::UIs
