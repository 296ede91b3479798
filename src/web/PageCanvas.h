// The page's canvas: sized to fill the page at the device's pixel ratio, with the WebGL 2 context the painter
// draws with, and the logical screen it shows: portrait, as wide as the default screen and as tall as the page's
// shape asks (no shorter than the default), with the safe area the page's insets leave.
#pragma once

#include <emscripten/html5.h>

#include "drawing/Letterbox.h"

namespace OrcaWorks::Web {

class PageCanvas {
public:
    static constexpr const char* SELECTOR = "#game";

    // Makes the context; `keepDrawing` keeps what was drawn readable after the frame (the one-frame render).
    // Throws std::runtime_error when the browser has no WebGL 2.
    explicit PageCanvas(bool keepDrawing);

    // Follows the page's size: the canvas's pixels are its CSS size times the pixel ratio. True when they changed.
    bool Refit();
    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }
    // The page's shape as a logical screen, and its safe area from the page's insets.
    void ApplyScreenShape() const;
    // How the canvas's CSS pixels map onto the logical screen.
    Drawing::Letterbox CssLetterbox() const;

private:
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    double cssWidth = 1.0, cssHeight = 1.0;
    int pixelWidth = 1, pixelHeight = 1;
};

}  // namespace OrcaWorks::Web
