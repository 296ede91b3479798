// The window as a painter, for a frame loop that draws through one: it shows each frame it is handed unless that
// is the frame already on show.
#pragma once

#include "drawing/Painter.h"
#include "frontend/SdlWindow.h"

namespace OrcaWorks::Frontend {

class WindowPainter final : public Drawing::Painter {
public:
    explicit WindowPainter(SdlWindow& window) : window(window) {}

    void Paint(const Drawing::DrawList& list) override;

    // The part of the screen the last frame painted drew anew, 0 when it showed nothing new
    // (SdlWindow::DrawnShare), for the frame pacer.
    float DrawnShare() const { return drawnShare; }

private:
    SdlWindow& window;
    float drawnShare = 0.0f;
};

}  // namespace OrcaWorks::Frontend
