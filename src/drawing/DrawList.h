// One frame as a back-end-neutral list of draw commands: filled shapes and runs of glyphs in screen pixels. The
// scene walk builds it once a frame; a painter (CPU, GPU or counting) consumes it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace OrcaWorks::Drawing {

using Platform::Color;
using Platform::Rect;
using Platform::Vector2;

// A glyph of the shared font placed with its pen position on the baseline, in whole screen pixels so that every
// back end puts it on the same pixels.
struct PlacedGlyph {
    int glyph = 0;  // the font's glyph index
    int x = 0;
    int y = 0;
    bool operator==(const PlacedGlyph&) const = default;
};

// Screen pixels: origin bottom-left, y up. Every command is drawn inside its clip rectangle.
struct DrawCommand {
    enum class Kind : std::uint8_t { Shape, Glyphs };

    Kind kind = Kind::Shape;
    Color color;
    Rect clip;
    // Shape: closed contours filled even-odd with anti-aliased edges; contourEnds holds one past the last point
    // of each contour. A convex shape has one counter-clockwise contour, which lets a GPU fan it.
    std::vector<Vector2> points;
    std::vector<std::uint32_t> contourEnds;
    bool convex = false;
    // Glyphs: drawn at `pixelHeight` (ascent to descent) in `color`.
    std::vector<PlacedGlyph> glyphs;
    int pixelHeight = 0;

    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    int width = 0;  // the screen the commands were made for, in pixels
    int height = 0;
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;
    // Shows something that changes with game time alone (a burst in flight): the next frame differs even when no
    // setter changed anything.
    bool movesWithTime = false;

    // A convex counter-clockwise polygon; fewer than 3 points adds nothing.
    void AddConvex(std::vector<Vector2> points, Color color, Rect clip);
    // Contours filled even-odd; a single contour is checked for convexity.
    void AddContours(std::vector<std::vector<Vector2>> contours, Color color, Rect clip);
    void AddRect(Rect rect, Color color, Rect clip);
    void AddGlyphs(std::vector<PlacedGlyph> glyphs, int pixelHeight, Color color, Rect clip);

    bool operator==(const DrawList&) const = default;
};

}  // namespace OrcaWorks::Drawing
