/*
 * Packs glyph bitmaps left to right on shelves and remembers their places by glyph and height, so
 * a repeated Find is a lookup. New bitmaps queue until TakePending hands them over for upload.
 */
#include "web/GlyphAtlas.h"

#include <algorithm>

#include "drawing/Font.h"

namespace OrcaWorks::Web {

std::optional<GlyphAtlas::Place> GlyphAtlas::Find(int glyph, int pixelHeight) {
    const auto key = std::pair{glyph, pixelHeight};
    if (const auto found = places.find(key); found != places.end()) return found->second;
    const Drawing::Font::Bitmap& bitmap = font.GlyphBitmap(glyph, pixelHeight);
    if (bitmap.width <= 0 || bitmap.height <= 0) return places.emplace(key, std::nullopt).first->second;
    // One texel of room around each bitmap, so filtering never reaches a neighbour.
    const int width = bitmap.width + 1, height = bitmap.height + 1;
    // Too big even for an empty atlas: remembered as none, since a Reset would not help.
    if (width > SIZE || height > SIZE) return places.emplace(key, std::nullopt).first->second;
    if (shelfX + width > SIZE) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    // Full is not remembered, so the glyph can be packed after a Reset.
    if (shelfY + height > SIZE) return std::nullopt;
    const Place place{shelfX, shelfY, bitmap.width, bitmap.height};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    // Only a pointer: the font must keep the bitmap until it is uploaded.
    pending.push_back({place, &bitmap.coverage});
    return places.emplace(key, place).first->second;
}

void GlyphAtlas::Reset() {
    places.clear();
    pending.clear();
    // Packing starts at x = 3 on a shelf at least 3 tall, which keeps glyphs off the white corner.
    shelfX = WHITE + 1;
    shelfY = 0;
    shelfHeight = WHITE + 1;
}

std::vector<GlyphAtlas::Upload> GlyphAtlas::TakePending() { return std::exchange(pending, {}); }

}  // namespace OrcaWorks::Web
