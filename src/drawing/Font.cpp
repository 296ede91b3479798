#include "drawing/Font.h"

#include <algorithm>
#include <stdexcept>

#include "drawing/TrueTypeCheck.h"
#include "platform/engine/Engine.h"
#include "platform/storage/FileSystem.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace OrcaWorks::Drawing {

namespace {
constexpr std::size_t MAX_CACHED_BITMAPS = 4096;
// Wider than any screen we draw on; a font whose outlines claim more (a tiny ascent over a huge glyph box) would
// otherwise ask for terabytes.
constexpr int MAX_BITMAP_SIDE = 8192;

// The running engine's default font and where it is read from.
struct DefaultFont {
    std::filesystem::path contentDirectory = TRAILKNOT_CONTENT_DIR;
    std::unique_ptr<const Font> font;  // null until the first Default()
};

DefaultFont& Shared() { return Platform::Engine::Current().State<DefaultFont>(); }
}  // namespace

struct Font::Face {
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
};

const Font& Font::Default() {
    DefaultFont& shared = Shared();
    if (!shared.font) shared.font = std::make_unique<const Font>(shared.contentDirectory / DEFAULT_FILE);
    return *shared.font;
}

void Font::SetContentDirectory(std::filesystem::path directory) { Shared().contentDirectory = std::move(directory); }

Font::Font(const std::filesystem::path& file) : face(std::make_unique<Face>()) {
    try {
        bytes = Platform::FileSystem::ReadAllBytes(file.string(), MAX_FILE_BYTES);
    } catch (const std::runtime_error& e) {
        throw Error(e.what());  // names the file and the reason
    }
    // The rasteriser trusts every offset in the file: the structure is checked against the size first.
    try {
        TrueTypeCheck::Check(bytes);
    } catch (const std::runtime_error& e) {
        throw Error(file.string() + ": not a usable TrueType font: " + e.what());
    }
    if (stbtt_InitFont(&face->info, bytes.data(), 0) == 0) throw Error(file.string() + ": not a usable TrueType font");
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
}

// Defined here because unique_ptr needs the complete Face to delete it, and the header only
// declares that type.
Font::~Font() = default;

int Font::Known(int glyph) const { return glyph >= 0 && glyph < face->info.numGlyphs ? glyph : 0; }

int Font::GlyphIndex(char32_t codepoint) const {
    // A character map may name glyphs the font does not have.
    return Known(stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint)));
}

// The scale is pixelHeight / (ascent - descent): with ascent 1900 and descent -500, a height of 24
// gives 0.01 and an ascent of 19 pixels.
float Font::Ascent(float pixelHeight) const {
    return static_cast<float>(face->ascent) * stbtt_ScaleForPixelHeight(&face->info, pixelHeight);
}

float Font::Descent(float pixelHeight) const {
    return static_cast<float>(face->descent) * stbtt_ScaleForPixelHeight(&face->info, pixelHeight);
}

// Descent is negative, so subtracting it adds the depth below the baseline.
float Font::LineAdvance(float pixelHeight) const {
    return static_cast<float>(face->ascent - face->descent + face->lineGap) *
           stbtt_ScaleForPixelHeight(&face->info, pixelHeight);
}

float Font::Advance(int glyph, float pixelHeight) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, Known(glyph), &advance, &bearing);
    return static_cast<float>(advance) * stbtt_ScaleForPixelHeight(&face->info, pixelHeight);
}

float Font::Kerning(int glyph, int next, float pixelHeight) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face->info, Known(glyph), Known(next))) *
           stbtt_ScaleForPixelHeight(&face->info, pixelHeight);
}

const Font::Bitmap& Font::GlyphBitmap(int anyGlyph, int pixelHeight) const {
    const int glyph = Known(anyGlyph);
    const auto key = std::pair{glyph, pixelHeight};
    if (const auto found = bitmaps.find(key); found != bitmaps.end()) return found->second;
    // Every size a resized window asked for would stay otherwise.
    if (bitmaps.size() >= MAX_CACHED_BITMAPS) bitmaps.clear();
    Bitmap bitmap;
    const float scale = stbtt_ScaleForPixelHeight(&face->info, static_cast<float>(pixelHeight));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    bitmap.width = std::max(0, x1 - x0);
    bitmap.height = std::max(0, y1 - y0);
    if (bitmap.width > MAX_BITMAP_SIDE || bitmap.height > MAX_BITMAP_SIDE) bitmap.width = bitmap.height = 0;
    bitmap.left = x0;
    bitmap.top = y0;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    if (!bitmap.coverage.empty())
        stbtt_MakeGlyphBitmap(&face->info, bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                              scale, glyph);
    return bitmaps.emplace(key, std::move(bitmap)).first->second;
}

}  // namespace OrcaWorks::Drawing
