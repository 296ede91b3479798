// One texture holding the glyph bitmaps a page has drawn, packed in shelves, so a whole frame's text and shapes
// go to the GPU in one batch. Its corner texels are opaque white: shapes sample there and keep their colour.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace OrcaWorks::Drawing {
class Font;
}

namespace OrcaWorks::Web {

class GlyphAtlas {
public:
    static constexpr int SIZE = 2048;  // texels a side; a full atlas starts afresh

    struct Place {
        int x = 0, y = 0, width = 0, height = 0;  // texels
    };

    explicit GlyphAtlas(const Drawing::Font& font) : font(font) {}

    // Where the glyph at `pixelHeight` lies, packed now when it is new; none when it has no pixels or the atlas is
    // full (then Reset and ask again). A newly packed bitmap is waiting in Pending until the texture takes it.
    std::optional<Place> Find(int glyph, int pixelHeight);
    // Empties the atlas: every place handed out so far is stale.
    void Reset();

    // The bitmaps packed since the last call, to be written into the texture (one byte of coverage a texel).
    struct Upload {
        Place place;
        const std::vector<std::uint8_t>* coverage;
    };
    std::vector<Upload> TakePending();

private:
    const Drawing::Font& font;
    std::map<std::pair<int, int>, std::optional<Place>> places;  // (glyph, pixel height) -> place or no pixels
    std::vector<Upload> pending;
    int shelfX = WHITE + 1, shelfY = 0, shelfHeight = WHITE + 1;
    static constexpr int WHITE = 2;  // the white corner's size
};

}  // namespace OrcaWorks::Web
