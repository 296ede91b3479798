// The web page's back end: draws a command list with WebGL on the page's canvas, letterboxed to the logical
// screen's aspect at the canvas's own pixels. The triangles are the window painter's (OutputMesh); glyphs come
// from the same font bitmaps, packed into one atlas, so a frame goes to the GPU in one draw call per clip.
#pragma once

#include <GLES3/gl3.h>

#include "drawing/DrawList.h"
#include "drawing/OutputMesh.h"
#include "drawing/Painter.h"
#include "web/GlyphAtlas.h"

namespace OrcaWorks::Web {

class WebGlPainter final : public Drawing::Painter {
public:
    // Needs the canvas's WebGL 2 context current.
    explicit WebGlPainter(const Drawing::Font& font);
    ~WebGlPainter() override;
    WebGlPainter(const WebGlPainter&) = delete;
    WebGlPainter& operator=(const WebGlPainter&) = delete;

    // The canvas's size in pixels; a new size draws the frame on show again at the next Paint.
    void SetCanvasSize(int width, int height);
    // Draws `list` unless it is the frame already on show at this size. True when it drew.
    void Paint(const Drawing::DrawList& list) override;
    bool ShowedNew() const { return showedNew; }
    // Where the logical screen lands on the canvas, in canvas pixels (origin top-left).
    Platform::Rect PictureRect(const Drawing::DrawList& list) const;

private:
    void Draw(const Drawing::DrawList& list);
    void AddGlyphs(const Drawing::DrawCommand& command);
    void UploadGlyphs();
    void Flush();
    void SetClip(Platform::Rect clip);

    const Drawing::Font& font;
    GlyphAtlas atlas;
    Drawing::OutputMesh mesh;
    GLuint program = 0, vertexBuffer = 0, indexBuffer = 0, texture = 0, vertexArray = 0;
    GLint viewportUniform = -1;
    int canvasWidth = 1, canvasHeight = 1;
    Drawing::DrawList shown;
    bool sizeChanged = true;
    bool showedNew = false;
    float glyphScale = 0.0f;  // the scale the atlas's glyphs were made at
};

}  // namespace OrcaWorks::Web
