/*
 * Keeps three sizes in step: the canvas's CSS size, its pixels and the logical screen. Refit
 * measures the page and resizes the drawing buffer; ApplyScreenShape then derives the logical
 * screen and safe area from the CSS size last measured. CssLetterbox joins the two for input, and
 * reads the screen's size at the time of the call.
 */
#include "web/PageCanvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/camera/Screen.h"

namespace OrcaWorks::Web {

using Platform::Screen;

namespace {

// The page writes its CSS safe-area insets (env(safe-area-inset-*)) into custom properties of the root.
EM_JS(void, ReadSafeAreaInsets, (double* insets), {
    const style = getComputedStyle(document.documentElement);
    const names = [ "--safe-top", "--safe-right", "--safe-bottom", "--safe-left" ];
    for (let i = 0; i < 4; ++i) HEAPF64[(insets >> 3) + i] = parseFloat(style.getPropertyValue(names[i])) || 0;
});

}  // namespace

PageCanvas::PageCanvas(bool keepDrawing) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    // An opaque canvas: the page behind never blends into the picture.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;  // the shapes bring their own soft edges
    attributes.preserveDrawingBuffer = keepDrawing ? EM_TRUE : EM_FALSE;
    context = emscripten_webgl_create_context(SELECTOR, &attributes);
    // Emscripten reports failure as zero or a negative handle.
    if (context <= 0) throw std::runtime_error("this browser has no WebGL 2");
    emscripten_webgl_make_context_current(context);
    Refit();
}

bool PageCanvas::Refit() {
    emscripten_get_element_css_size(SELECTOR, &cssWidth, &cssHeight);
    // At least 1, as a collapsed canvas may measure 0 and ApplyScreenShape divides by the width.
    cssWidth = std::max(cssWidth, 1.0);
    cssHeight = std::max(cssHeight, 1.0);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(std::lround(cssWidth * ratio));
    const int height = static_cast<int>(std::lround(cssHeight * ratio));
    if (width == pixelWidth && height == pixelHeight) return false;
    pixelWidth = std::max(width, 1);
    pixelHeight = std::max(height, 1);
    // Setting a canvas's size also clears it, so an unchanged size returns early above and a
    // change tells the caller to draw again.
    emscripten_set_canvas_element_size(SELECTOR, pixelWidth, pixelHeight);
    return true;
}

void PageCanvas::ApplyScreenShape() const {
    const int width = Screen::DEFAULT_WIDTH;
    // The width is fixed and the height follows the page: 400 by 800 CSS pixels asks for a height
    // twice the width. A wide page falls back to the default height.
    const int height = std::max(Screen::DEFAULT_HEIGHT, static_cast<int>(std::lround(width * cssHeight / cssWidth)));
    Screen::SetSize(width, height);
    double insets[4] = {0, 0, 0, 0};  // top, right, bottom, left in CSS pixels
    ReadSafeAreaInsets(insets);
    // Must come after SetSize, because the letterbox is built from the screen's current size.
    const Drawing::Letterbox box = CssLetterbox();
    // Logical units for one CSS pixel: a picture 400 CSS pixels wide on a screen 1000 wide gives
    // 2.5, so an inset of 40 becomes 100.
    const float scale = box.PictureRect().width > 0.0f ? static_cast<float>(width) / box.PictureRect().width : 1.0f;
    const float top = static_cast<float>(insets[0]) * scale, right = static_cast<float>(insets[1]) * scale;
    const float bottom = static_cast<float>(insets[2]) * scale, left = static_cast<float>(insets[3]) * scale;
    Screen::SetSafeArea(
        {left, bottom, static_cast<float>(width) - left - right, static_cast<float>(height) - top - bottom});
}

Drawing::Letterbox PageCanvas::CssLetterbox() const {
    return Drawing::Letterbox({static_cast<float>(cssWidth), static_cast<float>(cssHeight)},
                              {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

}  // namespace OrcaWorks::Web
