/*
 * Turns text into glyphs at whole pixel positions. LayoutText decodes the bytes, breaks them into
 * measured lines at the requested height and, when the block is too big for its box, lowers the
 * height once and breaks again, because the widths depend on it. Only then are the lines placed by
 * the alignment. No state is kept between calls.
 */
#include "drawing/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/Font.h"

namespace OrcaWorks::Drawing {

namespace {

constexpr float MIN_FITTED_HEIGHT = 6.0f;  // a fitted text never gets smaller than this many pixels

// The glyphs of one line, with the pen position of each from the line's start.
struct Line {
    std::vector<int> glyphs;
    std::vector<float> pens;
    float width = 0.0f;
};

Line MeasureLine(const Font& font, const std::vector<int>& glyphs, float pixelHeight) {
    Line line;
    line.glyphs = glyphs;
    float pen = 0.0f;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        line.pens.push_back(pen);
        pen += font.Advance(glyphs[i], pixelHeight);
        // Kerning belongs to a pair, so it moves the pen of the following glyph and the last glyph
        // adds none.
        if (i + 1 < glyphs.size()) pen += font.Kerning(glyphs[i], glyphs[i + 1], pixelHeight);
    }
    line.width = pen;
    return line;
}

// Breaks each paragraph into lines no wider than `maxWidth` (0: no limit) where a space allows.
std::vector<Line> BreakLines(const Font& font, const std::u32string& text, float pixelHeight, float maxWidth) {
    std::vector<Line> lines;
    const int space = font.GlyphIndex(U' ');
    std::size_t start = 0;
    // Runs once more than there are line breaks, so an empty text gives one empty line and a final
    // '\n' gives an empty last line. BlockHeight relies on at least one line, since it subtracts 1
    // from an unsigned count.
    while (true) {
        const std::size_t end = text.find(U'\n', start);
        const std::u32string paragraph = text.substr(start, end == std::u32string::npos ? end : end - start);
        std::vector<int> glyphs;
        for (const char32_t c : paragraph) glyphs.push_back(font.GlyphIndex(c == U'\t' ? U' ' : c));
        std::vector<int> current;
        std::size_t i = 0;
        while (i < glyphs.size()) {
            // The next word with the spaces before it.
            std::size_t wordEnd = i;
            while (wordEnd < glyphs.size() && glyphs[wordEnd] == space) ++wordEnd;
            while (wordEnd < glyphs.size() && glyphs[wordEnd] != space) ++wordEnd;
            std::vector<int> candidate = current;
            candidate.insert(candidate.end(), glyphs.begin() + static_cast<std::ptrdiff_t>(i),
                             glyphs.begin() + static_cast<std::ptrdiff_t>(wordEnd));
            // A word wider than the limit on an empty line is kept whole; without the `current`
            // check an empty line would be pushed before it. LayoutText deals with the excess
            // width by shrinking the text.
            if (maxWidth > 0.0f && !current.empty() && MeasureLine(font, candidate, pixelHeight).width > maxWidth) {
                lines.push_back(MeasureLine(font, current, pixelHeight));
                current.clear();
                while (i < wordEnd && glyphs[i] == space) ++i;  // a broken line starts at its word
                candidate.assign(glyphs.begin() + static_cast<std::ptrdiff_t>(i),
                                 glyphs.begin() + static_cast<std::ptrdiff_t>(wordEnd));
            }
            current = std::move(candidate);
            i = wordEnd;
        }
        lines.push_back(MeasureLine(font, current, pixelHeight));
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return lines;
}

float BlockHeight(const Font& font, std::size_t lineCount, float pixelHeight) {
    const float lineHeight = font.Ascent(pixelHeight) - font.Descent(pixelHeight);
    return lineHeight + static_cast<float>(lineCount - 1) * font.LineAdvance(pixelHeight);
}

}  // namespace

std::u32string DecodeText(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits give the sequence length, and 0 marks a byte that cannot start one. For
        // example 0xC3 0xA9 has length 2: 0x03 shifted by 6, joined with 0x29, gives 0xE9.
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        char32_t codepoint = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        // Refuses a codepoint written with more bytes than it needs: 0xC0 0x80 would decode to 0,
        // which is below 0x80.
        if (valid && length > 1 && codepoint < (length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u)) valid = false;
        if (!valid) {
            // Only one byte is consumed, so a valid sequence right after a bad byte is still
            // recognised.
            out.push_back(byte);  // Latin-1
            ++i;
        } else {
            out.push_back(codepoint);
            i += static_cast<std::size_t>(length);
        }
    }
    return out;
}

TextBlock LayoutText(const Font& font, std::string_view text, float pixelHeight, Rect box, Vector2 alignment) {
    const std::u32string codepoints = DecodeText(text);
    const bool fits = box.width > 0.0f && box.height > 0.0f;
    std::vector<Line> lines = BreakLines(font, codepoints, pixelHeight, fits ? box.width : 0.0f);
    if (fits) {
        float widest = 0.0f;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        const float tall = BlockHeight(font, lines.size(), pixelHeight);
        // The tighter direction decides: a widest line of 200 in a box 100 wide gives 0.5, and a
        // height of 25 becomes 12 after rounding down. The lines are then broken afresh, as
        // smaller words may share a line.
        const float shrink = std::min({1.0f, widest > 0.0f ? box.width / widest : 1.0f, box.height / tall});
        if (shrink < 1.0f) {
            pixelHeight = std::max(MIN_FITTED_HEIGHT, std::floor(pixelHeight * shrink));
            lines = BreakLines(font, codepoints, pixelHeight, box.width);
        }
    }
    TextBlock block;
    block.pixelHeight = static_cast<int>(std::lround(pixelHeight));
    if (block.pixelHeight <= 0) return block;
    const float height = BlockHeight(font, lines.size(), pixelHeight);
    // The free room is split by the alignment: a block 40 high in a box from 0 to 100, at 0.5, has
    // its top at 100 - 60 * 0.5 = 70. In a box without area the room is negative, which spreads
    // the block around the corner.
    const float top = box.YMax() - (box.height - height) * (1.0f - alignment.y);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float baseline = top - font.Ascent(pixelHeight) - static_cast<float>(l) * font.LineAdvance(pixelHeight);
        const float left = box.x + (box.width - line.width) * alignment.x;
        for (std::size_t g = 0; g < line.glyphs.size(); ++g)
            block.glyphs.push_back({line.glyphs[g], static_cast<int>(std::lround(left + line.pens[g])),
                                    static_cast<int>(std::lround(baseline))});
    }
    return block;
}

}  // namespace OrcaWorks::Drawing
