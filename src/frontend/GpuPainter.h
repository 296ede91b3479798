// The window's back end: draws a command list with the renderer's geometry calls, scaled from the logical screen
// onto a rectangle of the window's output pixels, so shapes and text stay sharp at any window size.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>

#include "drawing/OutputMesh.h"
#include "drawing/Painter.h"
#include "platform/math/Rect.h"

namespace OrcaWorks::Drawing {
class Font;
}

namespace OrcaWorks::Frontend {

// The shapes' triangles come from OutputMesh, as on every GPU back end. Glyphs are textures made from the same font
// bitmaps as on the CPU, at the output's pixel height. Shapes in a row with the same clip go to the renderer in one
// call.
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
    void Paint(const Drawing::DrawList& list, const std::optional<Platform::Rect>& area);
    // The command clip, inside `limit` when one is given; false when nothing of `limit` is left.
    bool SetClip(Platform::Rect clip, const std::optional<SDL_Rect>& limit);
    void Flush();
    void DrawGlyphs(const Drawing::DrawCommand& command);
    SDL_Texture* GlyphTexture(int glyph, int pixelHeight);
    void DropGlyphTextures();

    SDL_Renderer& renderer;
    const Drawing::Font& font;
    Platform::Rect target;
    float scale = 0.0f;  // output pixels per logical pixel
    Drawing::OutputMesh mesh;
    std::map<std::pair<int, int>, SDL_Texture*> glyphTextures;  // (glyph, pixel height) -> texture or null
};

}  // namespace OrcaWorks::Frontend
