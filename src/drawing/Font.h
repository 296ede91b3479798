// A TrueType font: metrics, kerning and anti-aliased glyph bitmaps at whole pixel heights. Every painter draws
// text from the same bitmaps, so the CPU and the GPU back ends put the same coverage on the same pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/storage/InputError.h"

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

    // A font file that cannot be used; the message names the file and the fault.
    class Error : public Platform::InputError {
    public:
        using Platform::InputError::InputError;
    };

    // The game's font below the content folder.
    static constexpr const char* DEFAULT_FILE = "fonts/DejaVuSans.ttf";

    // The font DEFAULT_FILE, read once for the running engine and valid until it shuts down or is reset (a painter
    // holding it lives no longer than the engine). Throws Error when the file is missing or not a usable font.
    static const Font& Default();
    // Where Default() looks for the running engine (the shipped content folder after a reset); takes effect
    // before its first call.
    static void SetContentDirectory(std::filesystem::path directory);

    // Throws Error when the file cannot be read, is larger than MAX_FILE_BYTES, or is not a TrueType font whose
    // structure fits in its size (TrueTypeCheck).
    explicit Font(const std::filesystem::path& file);
    static constexpr std::size_t MAX_FILE_BYTES = 32u << 20;
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // 0 (the missing-glyph box) for a character the font lacks. Every call below takes a glyph index; one the font
    // does not have is drawn as glyph 0.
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
    int Known(int glyph) const;

    std::vector<unsigned char> bytes;
    std::unique_ptr<Face> face;
    mutable std::map<std::pair<int, int>, Bitmap> bitmaps;
};

}  // namespace OrcaWorks::Drawing
