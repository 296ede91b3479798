/*
 * Turns a draw list into triangles for the SDL renderer, mapping logical points (y up) to output
 * pixels (y down). Paint sets the scale and screen height first, because ToOutput and the code
 * built on it read them, then walks the commands in order and gathers shapes in shared vertex and
 * index arrays. Flush sends that batch before a clip change, before glyphs and at the end, which
 * keeps the painting order. Glyph textures stay cached until the scale changes or the painter is
 * destroyed.
 */
#include "frontend/GpuPainter.h"

#include <algorithm>
#include <cmath>

#include "drawing/ChangedArea.h"
#include "drawing/Font.h"
#include "platform/math/Mathf.h"

namespace OrcaWorks::Frontend {

namespace {

using Drawing::DrawCommand;
using Drawing::Vector2;

constexpr float FRINGE = 1.0f;  // output pixels of the soft rim

// Strict comparisons: rectangles that merely share an edge do not overlap. Spans 0 to 5 and 5 to 9
// fail at 5 < 5.
bool Overlaps(Platform::Rect a, Platform::Rect b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// Clamping comes first so that a channel outside 0 to 1 cannot wrap around in the byte; 0.5 gives
// 127.5, which rounds to 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Platform::Mathf::Clamp01(channel) * 255.0f)); }

SDL_Color ToColor(Drawing::Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

}  // namespace

GpuPainter::GpuPainter(SDL_Renderer& renderer_, const Drawing::Font& font_) : renderer(renderer_), font(font_) {}

GpuPainter::~GpuPainter() { DropGlyphTextures(); }

void GpuPainter::DropGlyphTextures() {
    for (const auto& [key, texture] : glyphTextures)
        if (texture != nullptr) SDL_DestroyTexture(texture);
    glyphTextures.clear();
}

// With the target at (0, 0), scale 2 and screen height 100, the point (10, 30) lands at (20, 140).
SDL_FPoint GpuPainter::ToOutput(Vector2 p) const {
    return {target.x + p.x * scale, target.y + (screenHeight - p.y) * scale};
}

void GpuPainter::Paint(const Drawing::DrawList& list) { Paint(list, std::nullopt); }

void GpuPainter::PaintArea(const Drawing::DrawList& list, Platform::Rect area) { Paint(list, area); }

void GpuPainter::Paint(const Drawing::DrawList& list, std::optional<Platform::Rect> area) {
    if (list.width <= 0 || list.height <= 0) return;
    const float newScale = target.width / static_cast<float>(list.width);
    // Glyphs are made at output size: a new size (a resized window) makes new ones, so the old ones go.
    if (newScale != scale) DropGlyphTextures();
    scale = newScale;
    screenHeight = static_cast<float>(list.height);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    const SDL_Color clear = ToColor(list.clearColor);
    // The clear colour's own alpha is ignored: with blending on, only a full 255 replaces the
    // picture underneath.
    SDL_SetRenderDrawColor(&renderer, clear.r, clear.g, clear.b, 255);
    const SDL_FRect whole{target.x, target.y, target.width, target.height};
    std::optional<SDL_Rect> limit;
    // Rounded outward so that output pixels the area covers only in part are repainted too.
    if (area) limit = OutputRect(*area, true);
    SDL_RenderSetClipRect(&renderer, limit ? &*limit : nullptr);
    SDL_RenderFillRectF(&renderer, &whole);
    Platform::Rect clip{-1.0f, -1.0f, 0.0f, 0.0f};
    bool clipShows = true;  // the clip leaves something of the area to draw on
    for (const DrawCommand& command : list.commands) {
        // Outside the area nothing changes: its commands cost nothing.
        if (area && !Overlaps(Drawing::ChangedArea::Bounds(command), *area)) continue;
        if (!(command.clip == clip)) {
            // The shapes gathered so far belong to the old clip, so they must be sent before the
            // renderer's clip changes.
            Flush();
            clip = command.clip;
            clipShows = SetClip(clip, limit);
        }
        if (!clipShows) continue;
        const SDL_Color color = ToColor(command.color);
        if (command.kind == DrawCommand::Kind::Glyphs) {
            // DrawGlyphs goes straight to the renderer, so waiting shapes must go first or they
            // would end up on top of the text.
            Flush();
            DrawGlyphs(command);
        } else if (command.convex) {
            AddConvex(command, color);
        } else {
            AddTrapezoids(command, color);
        }
    }
    Flush();
    SDL_RenderSetClipRect(&renderer, nullptr);
}

// The y flip makes the rectangle's upper edge the smaller output y, so the top comes from high and
// the bottom from low. Edges are rounded rather than the size: with the target at 0 and scale 1.5,
// x from 1 to 3 becomes 1.5 to 4.5, which gives 1 to 5 outward and 2 to 5 to the nearest pixel.
SDL_Rect GpuPainter::OutputRect(Platform::Rect rect, bool outward) const {
    const SDL_FPoint low = ToOutput({rect.x, rect.y});
    const SDL_FPoint high = ToOutput({rect.XMax(), rect.YMax()});
    const auto down = [outward](float v) { return static_cast<int>(outward ? std::floor(v) : std::lround(v)); };
    const auto up = [outward](float v) { return static_cast<int>(outward ? std::ceil(v) : std::lround(v)); };
    return {down(low.x), down(high.y), up(high.x) - down(low.x), up(low.y) - down(high.y)};
}

bool GpuPainter::SetClip(Platform::Rect clip, const std::optional<SDL_Rect>& limit) {
    SDL_Rect rect = OutputRect(clip, false);
    // An empty clip rectangle would switch clipping off: nothing is drawn instead.
    if (limit && SDL_IntersectRect(&rect, &*limit, &rect) == SDL_FALSE) return false;
    SDL_RenderSetClipRect(&renderer, &rect);
    return true;
}

// Each corner adds two vertices: one in the full colour half a pixel inside, at base + 2i, and a
// transparent one half a pixel outside, at base + 2i + 1. A fan over the inner ones fills the
// body, and a quad along each edge fades from inner to outer.
void GpuPainter::AddConvex(const DrawCommand& command, SDL_Color color) {
    const std::size_t n = command.points.size();
    if (n < 3) return;
    SDL_Color outer = color;
    outer.a = 0;
    // Indices count from the start of the whole batch, so they are offset by the vertices of
    // earlier shapes.
    const int base = static_cast<int>(vertices.size());
    // Corners in output pixels; the polygon turns clockwise there (y is flipped).
    corners.clear();
    for (const Vector2 point : command.points) corners.push_back(ToOutput(point));
    // The outward normal of each edge, from corner i to i + 1 (clockwise in y-down output: outward is (-dy, dx)),
    // once: every corner shares its two edges with its neighbours.
    edgeNormals.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint a = corners[i], b = corners[i + 1 < n ? i + 1 : 0];
        const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
        // Two equal corners in a row give an edge without length; a zero normal avoids dividing by
        // zero.
        edgeNormals.push_back(length > 0.0f ? SDL_FPoint{-dy / length, dx / length} : SDL_FPoint{0.0f, 0.0f});
    }
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint p = corners[i], n0 = edgeNormals[(i + n - 1) % n], n1 = edgeNormals[i];
        SDL_FPoint m{(n0.x + n1.x) * 0.5f, (n0.y + n1.y) * 0.5f};
        const float squared = std::max(m.x * m.x + m.y * m.y, 0.25f);  // a sharp tip moves at most twice as far
        // Dividing the mean normal by its squared length lengthens it just enough to move both
        // edges by half a pixel. Normals (1, 0) and (0, 1) give m = (0.5, 0.5) with square 0.5,
        // hence (1, 1), halved to (0.5, 0.5).
        m = {m.x / squared * FRINGE * 0.5f, m.y / squared * FRINGE * 0.5f};
        vertices.push_back({{p.x - m.x, p.y - m.y}, color, {0.0f, 0.0f}});
        vertices.push_back({{p.x + m.x, p.y + m.y}, outer, {0.0f, 0.0f}});
    }
    // The fan starts at corner 0 and steps by 2 to stay on inner vertices: four corners give the
    // offsets 0, 2, 4 and 0, 4, 6.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        indices.push_back(base);
        indices.push_back(base + static_cast<int>(2 * i));
        indices.push_back(base + static_cast<int>(2 * i + 2));
    }
    for (std::size_t i = 0; i < n; ++i) {
        const int inner0 = base + static_cast<int>(2 * i), inner1 = base + static_cast<int>(2 * ((i + 1) % n));
        indices.insert(indices.end(), {inner0, inner0 + 1, inner1 + 1, inner0, inner1 + 1, inner1});
    }
}

// Cuts the shape into horizontal bands at every corner height, so that no edge begins or ends
// inside a band, then fills between pairs of edges in each band.
void GpuPainter::AddTrapezoids(const DrawCommand& command, SDL_Color color) {
    edges.clear();
    heights.clear();
    std::size_t start = 0;
    for (const std::uint32_t end : command.contourEnds) {
        for (std::size_t i = start; i < end; ++i) {
            Vector2 a = command.points[i], b = command.points[i + 1 < end ? i + 1 : start];
            heights.push_back(a.y);
            // A level edge bounds no band sideways and would make xAt divide by zero; its height
            // has already been noted.
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            edges.push_back({a, b});
        }
        start = end;
    }
    std::sort(heights.begin(), heights.end());
    // Equal heights are merged so that no band has zero height.
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    const auto xAt = [](const Edge& e, float y) {
        return e.low.x + (y - e.low.y) * (e.high.x - e.low.x) / (e.high.y - e.low.y);
    };
    for (std::size_t h = 0; h + 1 < heights.size(); ++h) {
        const float y0 = heights[h], y1 = heights[h + 1], middle = (y0 + y1) * 0.5f;
        // The entries point into edges, which must not grow while they are in use.
        crossing.clear();
        for (const Edge& e : edges)
            if (e.low.y <= y0 && e.high.y >= y1) crossing.emplace_back(xAt(e, middle), &e);
        // Sorted by x at mid-height, because edges that meet in a corner have the same x at the
        // band's border and would have no clear order there.
        std::sort(crossing.begin(), crossing.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Even-odd filling takes the crossings two by two: at x = 0, 4, 6 and 10 it fills 0 to 4
        // and 6 to 10 and leaves the hole between.
        for (std::size_t k = 0; k + 1 < crossing.size(); k += 2) {
            const Edge& left = *crossing[k].second;
            const Edge& right = *crossing[k + 1].second;
            const int base = static_cast<int>(vertices.size());
            for (const Vector2 p : {Vector2{xAt(left, y0), y0}, Vector2{xAt(right, y0), y0},
                                    Vector2{xAt(right, y1), y1}, Vector2{xAt(left, y1), y1}})
                vertices.push_back({ToOutput(p), color, {0.0f, 0.0f}});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    AddEdgeFringe(command, color);
}

void GpuPainter::AddEdgeFringe(const DrawCommand& command, SDL_Color color) {
    SDL_Color outer = color;
    outer.a = 0;
    std::size_t start = 0;
    for (const std::uint32_t end : command.contourEnds) {
        // Outward is to the right of a counter-clockwise contour; a hole runs the other way round.
        float area = 0.0f;
        for (std::size_t i = start; i < end; ++i) {
            const Vector2 a = command.points[i], b = command.points[i + 1 < end ? i + 1 : start];
            area += a.x * b.y - b.x * a.y;
        }
        // The sum is twice the signed area, and only its sign is used: positive means
        // counter-clockwise, as the unit square's 2 shows. Its bottom edge runs right in the
        // output, so the normal below becomes (0, 1), down and out of the shape.
        const float side = area >= 0.0f ? 1.0f : -1.0f;
        for (std::size_t i = start; i < end; ++i) {
            const SDL_FPoint a = ToOutput(command.points[i]);
            const SDL_FPoint b = ToOutput(command.points[i + 1 < end ? i + 1 : start]);
            const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
            if (length <= 0.0f) continue;
            // Output y runs down, which mirrors the turn: outward is (-dy, dx) for a counter-clockwise contour.
            const SDL_FPoint n{-dy / length * side * FRINGE, dx / length * side * FRINGE};
            const int base = static_cast<int>(vertices.size());
            vertices.push_back({a, color, {0.0f, 0.0f}});
            vertices.push_back({b, color, {0.0f, 0.0f}});
            vertices.push_back({{b.x + n.x, b.y + n.y}, outer, {0.0f, 0.0f}});
            vertices.push_back({{a.x + n.x, a.y + n.y}, outer, {0.0f, 0.0f}});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        start = end;
    }
}

// Both arrays are emptied together because the indices refer to positions in the vertex array.
void GpuPainter::Flush() {
    if (!indices.empty())
        SDL_RenderGeometry(&renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
}

SDL_Texture* GpuPainter::GlyphTexture(int glyph, int pixelHeight) {
    const auto key = std::pair{glyph, pixelHeight};
    if (const auto found = glyphTextures.find(key); found != glyphTextures.end()) return found->second;
    const Drawing::Font::Bitmap& bitmap = font.GlyphBitmap(glyph, pixelHeight);
    SDL_Texture* texture = nullptr;
    if (bitmap.width > 0 && bitmap.height > 0) {
        // White with the coverage as alpha, so the vertex colour tints it.
        std::vector<Uint8> pixels(bitmap.coverage.size() * 4, 255);
        // RGBA32 fixes the byte order in memory, so every fourth byte is alpha.
        for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) pixels[i * 4 + 3] = bitmap.coverage[i];
        texture =
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        if (texture != nullptr) {
            SDL_UpdateTexture(texture, nullptr, pixels.data(), bitmap.width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);  // drawn pixel for pixel
        }
    }
    // Null is cached as well, so a blank glyph or a failed texture is not tried again for each
    // draw.
    glyphTextures.emplace(key, texture);
    return texture;
}

void GpuPainter::DrawGlyphs(const DrawCommand& command) {
    // At least one pixel, even when a small scale would round the height to 0; a height of 12 at
    // scale 1.5 asks for 18.
    const int pixelHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(command.pixelHeight) * scale)));
    const SDL_Color color = ToColor(command.color);
    for (const Drawing::PlacedGlyph& placed : command.glyphs) {
        SDL_Texture* texture = GlyphTexture(placed.glyph, pixelHeight);
        if (texture == nullptr) continue;
        const Drawing::Font::Bitmap& bitmap = font.GlyphBitmap(placed.glyph, pixelHeight);
        // The pen position in whole output pixels, so the bitmap lands pixel for pixel.
        const SDL_FPoint pen = ToOutput({static_cast<float>(placed.x), static_cast<float>(placed.y)});
        const float x = std::round(pen.x) + static_cast<float>(bitmap.left);
        const float y = std::round(pen.y) + static_cast<float>(bitmap.top);
        const float w = static_cast<float>(bitmap.width), h = static_cast<float>(bitmap.height);
        const SDL_Vertex quad[4] = {{{x, y}, color, {0.0f, 0.0f}},
                                    {{x + w, y}, color, {1.0f, 0.0f}},
                                    {{x + w, y + h}, color, {1.0f, 1.0f}},
                                    {{x, y + h}, color, {0.0f, 1.0f}}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(&renderer, texture, quad, 4, order, 6);
    }
}

}  // namespace OrcaWorks::Frontend
