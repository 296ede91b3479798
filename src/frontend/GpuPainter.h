// The window's back end: draws a command list with the renderer's geometry calls, scaled from the logical screen
// onto a rectangle of the window's output pixels, so shapes and text stay sharp at any window size.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>

#include "drawing/Painter.h"
#include "platform/math/Rect.h"

namespace OrcaWorks::Drawing {
class Font;
}

namespace OrcaWorks::Frontend {

// Convex shapes get a one-pixel soft rim for anti-aliased edges; other shapes are cut into trapezoids between
// their corners' heights (even-odd) and get a soft band outside their contours. Glyphs are textures made from the same
// font bitmaps as on the CPU, at the output's pixel height. Shapes in a row with the same clip go to the renderer in
// one call.
class GpuPainter : public Drawing::Painter {
public:
    GpuPainter(SDL_Renderer& renderer, const Drawing::Font& font);
    ~GpuPainter() override;
    GpuPainter(const GpuPainter&) = delete;
    GpuPainter& operator=(const GpuPainter&) = delete;

    // Where the logical screen lands, in output pixels (origin top-left, y down).
    void SetTarget(Platform::Rect outputRect) { target = outputRect; }
    // Fills the target with the clear colour and draws the commands; the rest of the output is left as is.
    void Paint(const Drawing::DrawList& list) override;
    // The same inside `area` (screen pixels) alone, over the picture already there: for a frame that differs from
    // the one on show only there (Drawing::ChangedArea). Commands that lie wholly outside it are skipped.
    void PaintArea(const Drawing::DrawList& list, Platform::Rect area);

private:
    void Paint(const Drawing::DrawList& list, std::optional<Platform::Rect> area);
    SDL_FPoint ToOutput(Drawing::Vector2 p) const;
    // A rectangle of the screen in output pixels: its corners rounded to the nearest pixel, or outward.
    SDL_Rect OutputRect(Platform::Rect rect, bool outward) const;
    // The command clip, inside `limit` when one is given; false when nothing of `limit` is left.
    bool SetClip(Platform::Rect clip, const std::optional<SDL_Rect>& limit);
    void AddConvex(const Drawing::DrawCommand& command, SDL_Color color);
    void AddTrapezoids(const Drawing::DrawCommand& command, SDL_Color color);
    // A one-pixel band fading outwards along every contour, for the edges of a shape cut into trapezoids.
    void AddEdgeFringe(const Drawing::DrawCommand& command, SDL_Color color);
    void Flush();
    void DrawGlyphs(const Drawing::DrawCommand& command);
    SDL_Texture* GlyphTexture(int glyph, int pixelHeight);
    void DropGlyphTextures();

    SDL_Renderer& renderer;
    const Drawing::Font& font;
    Platform::Rect target;
    float scale = 0.0f;  // output pixels per logical pixel
    float screenHeight = 0.0f;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Scratch of one shape at a time, kept so that a frame allocates only while its largest shape grows.
    struct Edge {
        Drawing::Vector2 low, high;
    };
    std::vector<SDL_FPoint> corners;
    std::vector<SDL_FPoint> edgeNormals;
    std::vector<Edge> edges;
    std::vector<float> heights;
    std::vector<std::pair<float, const Edge*>> crossing;
    std::map<std::pair<int, int>, SDL_Texture*> glyphTextures;  // (glyph, pixel height) -> texture or null
};

}  // namespace OrcaWorks::Frontend
