// Draws nothing and counts what it was asked to draw: for tests and benchmarks that need no pixels.
#pragma once

#include <cstddef>

#include "drawing/Painter.h"

namespace OrcaWorks::Drawing {

class NullPainter : public Painter {
public:
    void Paint(const DrawList& list) override;

    std::size_t Frames() const { return frames; }
    // Of the last frame.
    std::size_t Shapes() const { return shapes; }
    std::size_t Glyphs() const { return glyphs; }

private:
    std::size_t frames = 0;
    std::size_t shapes = 0;
    std::size_t glyphs = 0;
};

}  // namespace OrcaWorks::Drawing
