// The level-failed screen; its button loads the same level again.
#pragma once

#include "ui/ScreenWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class GameFailedWindow : public ScreenWindow {
public:
    // Click handler of the screen's retry button.
    void _RetryButton();

protected:
    // The falling line as the screen comes up.
    void OnPreAppear() override;
};

}  // namespace OrcaWorks::TrailKnot::UIs
