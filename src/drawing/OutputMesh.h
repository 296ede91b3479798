// The triangles a GPU back end draws a command list with: every command's shape in output pixels (origin
// top-left, y down) with soft rims for anti-aliased edges, and the glyphs' quads. Backend-neutral, so the window's
// painter and the web page's painter build the same vertices and differ only in how they hand them over.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "drawing/ChangedArea.h"
#include "drawing/DrawList.h"
#include "platform/math/Rect.h"

namespace OrcaWorks::Drawing {

// Laid out as the window renderer's own vertex (position, colour bytes, texture coordinate), so a batch can be
// handed over as it is.
struct OutputVertex {
    struct Point {
        float x, y;
    };
    struct Bytes {
        std::uint8_t r, g, b, a;
    };
    Point position;
    Bytes color;
    Point texCoord;
};

// A clip rectangle in whole output pixels, top-left corner and size.
struct OutputClip {
    int x, y, width, height;
};

// Convex shapes get a one-pixel soft rim; other shapes are cut into trapezoids between their corners' heights
// (even-odd) and get a soft band outside their contours. Vertices gather until the caller draws them and calls
// Clear.
class OutputMesh {
public:
    // Where the logical screen of `list` lands, in output pixels.
    void SetTarget(Platform::Rect outputRect, const DrawList& list);
    float Scale() const { return scale; }  // output pixels per logical pixel

    OutputVertex::Point ToOutput(Vector2 p) const;
    // A rectangle of the screen in whole output pixels: its corners rounded to the nearest pixel, or outward.
    OutputClip ClipInOutput(Platform::Rect clip, bool outward = false) const;
    static OutputVertex::Bytes ToBytes(Color color);

    void AddShape(const DrawCommand& command);
    // Walks the list's commands in order: `clipChanged(clip)` before the first and whenever the clip changes (the
    // back end draws what it gathered and sets the new clip; it answers whether anything of that clip is left to
    // draw on), `glyphs(command)` for each glyph command, and every shape into the mesh. With an `area` (screen
    // pixels), commands wholly outside it are skipped: outside the area the picture on show stays.
    template <class ClipChanged, class Glyphs>
    void AddCommands(const DrawList& list, ClipChanged&& clipChanged, Glyphs&& glyphs,
                     const std::optional<Platform::Rect>& area = std::nullopt) {
        Platform::Rect clip{-1.0f, -1.0f, 0.0f, 0.0f};
        bool clipShows = true;
        for (const DrawCommand& command : list.commands) {
            if (area && !ChangedArea::Bounds(command).Overlaps(*area)) continue;
            if (!(command.clip == clip)) {
                clip = command.clip;
                clipShows = clipChanged(clip);
            }
            if (!clipShows) continue;
            if (command.kind == DrawCommand::Kind::Glyphs)
                glyphs(command);
            else
                AddShape(command);
        }
    }
    // A textured quad at output pixels, its texture coordinates from `low` (top-left) to `high` (bottom-right).
    void AddQuad(float x, float y, float width, float height, OutputVertex::Bytes color,
                 OutputVertex::Point low = {0.0f, 0.0f}, OutputVertex::Point high = {1.0f, 1.0f});
    // Where a glyph bitmap's top-left corner lands: the pen position in whole output pixels plus the bitmap's
    // offsets, so it is drawn pixel for pixel.
    OutputVertex::Point GlyphCorner(const PlacedGlyph& placed, int left, int top) const;
    // A glyph command's height in output pixels, at least one.
    int GlyphPixelHeight(const DrawCommand& command) const;

    const std::vector<OutputVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    bool IsEmpty() const { return indices.empty(); }
    void Clear();

private:
    void AddConvex(const DrawCommand& command, OutputVertex::Bytes color);
    void AddTrapezoids(const DrawCommand& command, OutputVertex::Bytes color);
    // A one-pixel band fading outwards along every contour, for the edges of a shape cut into trapezoids.
    void AddEdgeFringe(const DrawCommand& command, OutputVertex::Bytes color);

    struct Edge {
        Vector2 low, high;
    };

    Platform::Rect target;
    float scale = 0.0f;
    float screenHeight = 0.0f;
    std::vector<OutputVertex> vertices;
    std::vector<int> indices;
    // Scratch space of the shapes, kept from one shape to the next so a frame allocates once.
    std::vector<OutputVertex::Point> corners;
    std::vector<OutputVertex::Point> edgeNormals;
    std::vector<Edge> edges;
    std::vector<float> heights;
    std::vector<std::pair<float, const Edge*>> crossing;
};

}  // namespace OrcaWorks::Drawing
