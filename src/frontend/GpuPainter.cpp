#include "frontend/GpuPainter.h"

#include <cstddef>

#include "drawing/Font.h"

namespace OrcaWorks::Frontend {

namespace {

using Drawing::DrawCommand;
using Drawing::OutputVertex;

// The mesh's vertices go to the renderer as they are.
static_assert(sizeof(OutputVertex) == sizeof(SDL_Vertex) &&
              offsetof(OutputVertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(OutputVertex, texCoord) == offsetof(SDL_Vertex, tex_coord));

}  // namespace

GpuPainter::GpuPainter(SDL_Renderer& renderer_, const Drawing::Font& font_) : renderer(renderer_), font(font_) {}

GpuPainter::~GpuPainter() { DropGlyphTextures(); }

void GpuPainter::DropGlyphTextures() {
    for (const auto& [key, texture] : glyphTextures)
        if (texture != nullptr) SDL_DestroyTexture(texture);
    glyphTextures.clear();
}

void GpuPainter::Paint(const Drawing::DrawList& list) { Paint(list, std::nullopt); }

void GpuPainter::PaintArea(const Drawing::DrawList& list, Platform::Rect area) { Paint(list, area); }

void GpuPainter::Paint(const Drawing::DrawList& list, const std::optional<Platform::Rect>& area) {
    if (list.width <= 0 || list.height <= 0) return;
    const float newScale = target.width / static_cast<float>(list.width);
    // Glyphs are made at output size: a new size (a resized window) makes new ones, so the old ones go.
    if (newScale != scale) DropGlyphTextures();
    scale = newScale;
    mesh.SetTarget(target, list);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    const OutputVertex::Bytes clear = Drawing::OutputMesh::ToBytes(list.clearColor);
    SDL_SetRenderDrawColor(&renderer, clear.r, clear.g, clear.b, 255);
    const SDL_FRect whole{target.x, target.y, target.width, target.height};
    std::optional<SDL_Rect> limit;
    if (area) {
        const Drawing::OutputClip c = mesh.ClipInOutput(*area, true);
        limit = SDL_Rect{c.x, c.y, c.width, c.height};
    }
    SDL_RenderSetClipRect(&renderer, limit ? &*limit : nullptr);
    SDL_RenderFillRectF(&renderer, &whole);
    mesh.AddCommands(
        list,
        [this, &limit](Platform::Rect clip) {
            Flush();
            return SetClip(clip, limit);
        },
        [this](const DrawCommand& command) {
            Flush();
            DrawGlyphs(command);
        },
        area);
    Flush();
    SDL_RenderSetClipRect(&renderer, nullptr);
}

bool GpuPainter::SetClip(Platform::Rect clip, const std::optional<SDL_Rect>& limit) {
    const Drawing::OutputClip c = mesh.ClipInOutput(clip);
    SDL_Rect rect{c.x, c.y, c.width, c.height};
    // An empty clip rectangle would switch clipping off: nothing is drawn instead.
    if (limit && SDL_IntersectRect(&rect, &*limit, &rect) == SDL_FALSE) return false;
    SDL_RenderSetClipRect(&renderer, &rect);
    return true;
}

void GpuPainter::Flush() {
    if (!mesh.IsEmpty())
        SDL_RenderGeometry(&renderer, nullptr, reinterpret_cast<const SDL_Vertex*>(mesh.Vertices().data()),
                           static_cast<int>(mesh.Vertices().size()), mesh.Indices().data(),
                           static_cast<int>(mesh.Indices().size()));
    mesh.Clear();
}

SDL_Texture* GpuPainter::GlyphTexture(int glyph, int pixelHeight) {
    const auto key = std::pair{glyph, pixelHeight};
    if (const auto found = glyphTextures.find(key); found != glyphTextures.end()) return found->second;
    const Drawing::Font::Bitmap& bitmap = font.GlyphBitmap(glyph, pixelHeight);
    SDL_Texture* texture = nullptr;
    if (bitmap.width > 0 && bitmap.height > 0) {
        // White with the coverage as alpha, so the vertex colour tints it.
        std::vector<Uint8> pixels(bitmap.coverage.size() * 4, 255);
        for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) pixels[i * 4 + 3] = bitmap.coverage[i];
        texture =
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        if (texture != nullptr) {
            SDL_UpdateTexture(texture, nullptr, pixels.data(), bitmap.width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);  // drawn pixel for pixel
        }
    }
    glyphTextures.emplace(key, texture);
    return texture;
}

void GpuPainter::DrawGlyphs(const DrawCommand& command) {
    const int pixelHeight = mesh.GlyphPixelHeight(command);
    const OutputVertex::Bytes color = Drawing::OutputMesh::ToBytes(command.color);
    for (const Drawing::PlacedGlyph& placed : command.glyphs) {
        SDL_Texture* texture = GlyphTexture(placed.glyph, pixelHeight);
        if (texture == nullptr) continue;
        const Drawing::Font::Bitmap& bitmap = font.GlyphBitmap(placed.glyph, pixelHeight);
        const OutputVertex::Point corner = mesh.GlyphCorner(placed, bitmap.left, bitmap.top);
        mesh.AddQuad(corner.x, corner.y, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height), color);
        SDL_RenderGeometry(&renderer, texture, reinterpret_cast<const SDL_Vertex*>(mesh.Vertices().data()), 4,
                           mesh.Indices().data(), 6);
        mesh.Clear();
    }
}

}  // namespace OrcaWorks::Frontend
