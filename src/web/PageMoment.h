// The page's one-frame render: a shipped replay played headless at the fixed step to a moment after ready and
// painted once onto the canvas at the canvas's size - the picture the render command draws at that size.
#pragma once

#include <string>

#include "web/PageCanvas.h"

namespace OrcaWorks::Web {

class PageMoment {
public:
    explicit PageMoment(PageCanvas& canvas) : canvas(canvas) {}

    // Throws for a replay that cannot be read or played.
    void Show(const std::string& replayName, double at);
    std::string Status() const;

private:
    PageCanvas& canvas;
    int painted = 0;
    double firstFrameMs = 0.0;
};

}  // namespace OrcaWorks::Web
