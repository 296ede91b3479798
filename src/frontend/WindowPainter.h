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

    // Whether the last frame painted showed something new (SdlWindow::Present), for the frame pacer.
    bool ShowedNew() const { return showedNew; }

private:
    SdlWindow& window;
    bool showedNew = false;
};

}  // namespace OrcaWorks::Frontend
