// A TrueType font: metrics, kerning and anti-aliased glyph bitmaps at whole pixel heights. Every painter draws
// text from the same bitmaps, so the CPU and the GPU back ends put the same coverage on the same pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace OrcaWorks::Drawing {

class Font {
public:
    // Coverage 0..255, rows from the top; `left` and `top` place its upper-left corner from the pen position on
    // the baseline (x right, y down).
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };

    // The game's font, "fonts/DejaVuSans.ttf" below the content folder. Throws std::runtime_error when the file
    // is missing or not a font.
    static const Font& Default();
    // Where Default() looks; takes effect before its first call.
    static void SetContentDirectory(std::filesystem::path directory);

    // Throws std::runtime_error when the file cannot be read or is not a TrueType font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // 0 (the missing-glyph box) for a character the font lacks.
    int GlyphIndex(char32_t codepoint) const;
    // At `pixelHeight` pixels from ascent to descent.
    float Ascent(float pixelHeight) const;
    float Descent(float pixelHeight) const;  // negative: below the baseline
    float LineAdvance(float pixelHeight) const;
    float Advance(int glyph, float pixelHeight) const;
    float Kerning(int glyph, int next, float pixelHeight) const;

    // Made on first use and kept a while: valid until the next call.
    const Bitmap& GlyphBitmap(int glyph, int pixelHeight) const;

private:
    struct Face;
    std::vector<unsigned char> bytes;
    std::unique_ptr<Face> face;
    mutable std::map<std::pair<int, int>, Bitmap> bitmaps;
};

}  // namespace OrcaWorks::Drawing
