/*
 * Turns a draw list into batched triangles and draws them in one shader program, shapes and text
 * alike. Paint skips a frame already on show, Draw clears the canvas and feeds the commands
 * through the mesh, and Flush sends each batch to the GPU. A batch ends when the clip changes,
 * when the glyph atlas is full and at the end of the frame. The constructor sets up GL state that
 * later draws rely on, above all the buffer bindings, so the same context must stay current for
 * the painter's whole life.
 */
#include "web/WebGlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "drawing/Font.h"
#include "drawing/Letterbox.h"

namespace OrcaWorks::Web {

namespace {

using Drawing::DrawCommand;
using Drawing::OutputVertex;

// Positions arrive in canvas pixels with the origin top-left and y down. On an 800x600 viewport
// (0, 0) becomes (-1, 1), (400, 300) becomes (0, 0) and (800, 600) becomes (1, -1).
constexpr const char* VERTEX_SHADER = R"(#version 300 es
uniform vec2 viewport;
in vec2 position;
in vec4 color;
in vec2 texCoord;
out vec4 vColor;
out vec2 vTexCoord;
void main() {
    vColor = color;
    vTexCoord = texCoord;
    gl_Position = vec4(position.x / viewport.x * 2.0 - 1.0, 1.0 - position.y / viewport.y * 2.0, 0.0, 1.0);
})";

// The atlas holds coverage; the white corner makes shapes keep their colour.
constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D atlas;
in vec4 vColor;
in vec2 vTexCoord;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(atlas, vTexCoord).r);
})";

// Throws with the driver's message, cut to the 511 characters that fit beside the terminating
// zero.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("cannot compile a shader: ") + log);
    }
    return shader;
}

GLuint Link() {
    const GLuint program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Locations take effect only at link time, so they are bound before glLinkProgram. They must
    // match the attribute indices 0, 1 and 2 that the constructor describes.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "color");
    glBindAttribLocation(program, 2, "texCoord");
    glLinkProgram(program);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) throw std::runtime_error("cannot link the shaders");
    return program;
}

}  // namespace

WebGlPainter::WebGlPainter(const Drawing::Font& font_) : font(font_), atlas(font_) {
    program = Link();
    viewportUniform = glGetUniformLocation(program, "viewport");
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The index buffer's binding is recorded in the bound vertex array, so Draw gets it back with
    // glBindVertexArray. The GL_ARRAY_BUFFER binding is not: Flush relies on the one made above
    // still standing.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(OutputVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(OutputVertex, position)));
    glEnableVertexAttribArray(1);
    // Four bytes normalised to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(OutputVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(OutputVertex, texCoord)));
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Coverage rows are packed one byte a pixel. At GL's default alignment of 4 a glyph 5 pixels
    // wide would be read as rows of 8 bytes and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::SIZE, GlyphAtlas::SIZE, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Glyphs are drawn pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Full coverage of 1.0 leaves a shape's alpha as it is. These texels are uploaded only here,
    // not after an atlas reset, so no glyph may be placed over them.
    const std::vector<GLubyte> white(4, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 2, 2, GL_RED, GL_UNSIGNED_BYTE, white.data());
    glUseProgram(program);
    // Unit 0 is the one Draw makes active; the uniform goes to the program in use, hence
    // glUseProgram first.
    glUniform1i(glGetUniformLocation(program, "atlas"), 0);
}

WebGlPainter::~WebGlPainter() {
    glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

// Only notes the size; drawing waits for Paint. Sizes below 1 become 1, which keeps the vertex
// shader from dividing by zero.
void WebGlPainter::SetCanvasSize(int width, int height) {
    if (width == canvasWidth && height == canvasHeight) return;
    canvasWidth = std::max(width, 1);
    canvasHeight = std::max(height, 1);
    sizeChanged = true;
}

// Whole pixels keep the glyphs pixel for pixel. Position and size are rounded separately, halves
// away from zero: x 10.5 with width 20.5 gives 11 and 21.
Platform::Rect WebGlPainter::PictureRect(const Drawing::DrawList& list) const {
    const Drawing::Letterbox box({static_cast<float>(canvasWidth), static_cast<float>(canvasHeight)},
                                 {static_cast<float>(list.width), static_cast<float>(list.height)});
    const Platform::Rect r = box.PictureRect();
    return {std::round(r.x), std::round(r.y), std::round(r.width), std::round(r.height)};
}

// The first call gets past the comparison because sizeChanged starts true. A list without area
// returns before the flag is cleared, so a pending size change still forces the next real list to
// be drawn. The list is copied into `shown` for the next comparison.
void WebGlPainter::Paint(const Drawing::DrawList& list) {
    showedNew = sizeChanged || !(list == shown);
    if (!showedNew || list.width <= 0 || list.height <= 0) return;
    shown = list;
    sizeChanged = false;
    Draw(shown);
}

void WebGlPainter::Draw(const Drawing::DrawList& list) {
    const Platform::Rect target = PictureRect(list);
    mesh.SetTarget(target, list);
    // Glyphs are made at output size: a new size makes new ones.
    if (mesh.Scale() != glyphScale) {
        // Nothing is batched at this point, as the last Draw ended in a Flush, so no quad still
        // refers to the packing being dropped.
        atlas.Reset();
        glyphScale = mesh.Scale();
    }
    glViewport(0, 0, canvasWidth, canvasHeight);
    // glClear obeys the scissor: with it off, black covers the whole canvas including the bars;
    // with it on below, the list's own colour fills the picture alone.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    SetClip({0.0f, 0.0f, static_cast<float>(list.width), static_cast<float>(list.height)});
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glUniform2f(viewportUniform, static_cast<float>(canvasWidth), static_cast<float>(canvasHeight));
    glBindVertexArray(vertexArray);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the canvas stays opaque. A source alpha of 0.25 over 1
    // gives 0.25 + 0.75 = 1; with GL_SRC_ALPHA it would give 0.8125 and the page could show
    // through.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    mesh.AddCommands(
        list,
        [this](Platform::Rect clip) {
            // The triangles batched so far belong to the old clip, so they are drawn before the
            // scissor moves.
            Flush();
            SetClip(clip);
            return true;
        },
        [this](const DrawCommand& command) { AddGlyphs(command); });
    // Draws what was batched since the last clip change.
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

// Takes a logical rectangle. On a canvas 600 high, an output clip at y 100 with height 200 starts
// at 600 - 100 - 200 = 300 from the bottom. Negative sizes become 0, since GL rejects them with an
// error and would keep the previous scissor.
void WebGlPainter::SetClip(Platform::Rect clip) {
    const Drawing::OutputClip c = mesh.ClipInOutput(clip);
    // The canvas's y runs up in GL.
    glScissor(c.x, canvasHeight - c.y - c.height, std::max(c.width, 0), std::max(c.height, 0));
}

void WebGlPainter::AddGlyphs(const DrawCommand& command) {
    const int pixelHeight = mesh.GlyphPixelHeight(command);
    const OutputVertex::Bytes color = Drawing::OutputMesh::ToBytes(command.color);
    constexpr float TEXEL = 1.0f / GlyphAtlas::SIZE;
    for (const Drawing::PlacedGlyph& placed : command.glyphs) {
        std::optional<GlyphAtlas::Place> place = atlas.Find(placed.glyph, pixelHeight);
        if (!place) {
            // Full: what is batched still points into the old packing, so it is drawn first.
            Flush();
            atlas.Reset();
            place = atlas.Find(placed.glyph, pixelHeight);
            // A glyph that finds no place even in an emptied atlas is left out, and the rest of
            // the text goes on.
            if (!place) continue;
        }
        const Drawing::Font::Bitmap& bitmap = font.GlyphBitmap(placed.glyph, pixelHeight);
        const OutputVertex::Point corner = mesh.GlyphCorner(placed, bitmap.left, bitmap.top);
        // The quad has the size of the glyph's place, so one texel covers one pixel. A place at x
        // 10 and 8 wide runs from 10 * TEXEL to 18 * TEXEL.
        mesh.AddQuad(corner.x, corner.y, static_cast<float>(place->width), static_cast<float>(place->height), color,
                     {place->x * TEXEL, place->y * TEXEL},
                     {(place->x + place->width) * TEXEL, (place->y + place->height) * TEXEL});
    }
}

// Writes into the texture bound at the time, which Draw sees to before any command is added.
void WebGlPainter::UploadGlyphs() {
    for (const GlyphAtlas::Upload& upload : atlas.TakePending())
        glTexSubImage2D(GL_TEXTURE_2D, 0, upload.place.x, upload.place.y, upload.place.width, upload.place.height,
                        GL_RED, GL_UNSIGNED_BYTE, upload.coverage->data());
}

// Uploading comes first, so the texels are there when the quads that use them are drawn, and it
// happens even for an empty mesh, so a reset of the atlas after a Flush finds no upload
// outstanding.
void WebGlPainter::Flush() {
    UploadGlyphs();
    if (mesh.IsEmpty()) return;
    const std::vector<OutputVertex>& vertices = mesh.Vertices();
    const std::vector<int>& indices = mesh.Indices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(OutputVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(int)), indices.data(),
                 GL_STREAM_DRAW);
    // The int indices are read as unsigned 32-bit values, so none may be negative.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    mesh.Clear();
}

}  // namespace OrcaWorks::Web
