// Base of the four main screens: each appears and disappears in a single frame of its own.
#pragma once

#include "ui/BaseWindow.h"

namespace OrcaWorks::TrailKnot::UIs {

class ScreenWindow : public UI::BaseWindow {
protected:
    Platform::Routine AppearProgress() override;
    Platform::Routine DisappearProgress() override;
};

}  // namespace OrcaWorks::TrailKnot::UIs
