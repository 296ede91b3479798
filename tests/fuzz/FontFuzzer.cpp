// Font files: any bytes are refused as Font::Error or give a font whose every use (glyphs, metrics, kerning,
// bitmaps) stays inside the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "drawing/Font.h"

using OrcaWorks::Drawing::Font;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("trailknot-fuzz-font-" + std::to_string(::getpid()) + ".ttf");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        const Font font(file);
        font.LineAdvance(20.0f);
        const int v = font.GlyphIndex(U'V');
        for (const char32_t c : {U'A', U'V', U'g', U'0', U'\u00e9', U'\u2713', U'\uffff', U'\U0001F600'}) {
            const int glyph = font.GlyphIndex(c);
            font.Advance(glyph, 20.0f);
            font.Kerning(glyph, v, 20.0f);
            font.GlyphBitmap(glyph, 12);
        }
        // Glyphs no character names still lie within the file.
        for (int glyph = 0; glyph < 48; ++glyph) font.GlyphBitmap(glyph, 9);
    } catch (const Font::Error&) {
    }
    return 0;
}
