// Places the glyphs of a UTF-8 text (bytes that are not UTF-8 are read as Latin-1) on screen pixels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/DrawList.h"

namespace OrcaWorks::Drawing {

class Font;

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    int pixelHeight = 0;
};

// Lays the text out inside `box` (screen pixels, y up) at `pixelHeight`: lines break at '\n' and, when a line is
// wider than the box, between words. `alignment` is where the block sits, as fractions of the free room: x 0 left
// to 1 right, y 0 bottom to 1 top; every line is aligned on its own. A block still too big for the box (a long
// word, too many lines) is drawn smaller until it fits. A box without area places the block around its corner
// without breaking or fitting.
TextBlock LayoutText(const Font& font, std::string_view text, float pixelHeight, Rect box, Vector2 alignment);

// The codepoints of `text`.
std::u32string DecodeText(std::string_view text);

}  // namespace OrcaWorks::Drawing
