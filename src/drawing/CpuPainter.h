// The headless back end: rasterises a command list into an image on the CPU, anti-aliased, the same bytes every
// run. Serves `trailknot render`, screenshots, tests and replays.
#pragma once

#include <vector>

#include "drawing/Painter.h"
#include "platform/storage/Image.h"

namespace OrcaWorks::Drawing {

class Font;

class CpuPainter : public Painter {
public:
    // Text comes from `font` (the game's font by default).
    CpuPainter();
    explicit CpuPainter(const Font& font);

    // Draws into an image of the list's size (rows from the top, so screen y is flipped).
    void Paint(const DrawList& list) override;
    const Platform::Image& Result() const { return image; }
    Platform::Image TakeResult() { return std::move(image); }

    // A frame in one call.
    static Platform::Image Render(const DrawList& list);

private:
    void FillShape(const DrawCommand& command);
    void FillRectFast(const DrawCommand& command);
    void DrawGlyphs(const DrawCommand& command);

    const Font* font = nullptr;  // resolved on the first text, so shape-only frames need no font file
    Platform::Image image;
    std::vector<float> coverage;  // one row of a shape's coverage, reused
};

}  // namespace OrcaWorks::Drawing
