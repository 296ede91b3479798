// Checks a TrueType file's structure against its size before the rasteriser reads it. The rasteriser trusts every
// offset and count in the file; a file cut short (a failed copy) or made to mislead would have it read far outside
// the bytes. What is checked is what it reads: the table directory, the tables it uses (cmap and the subtables it
// would pick, head, hhea, maxp, hmtx, loca, glyf and every glyph's outline, kern, the pair kerning of GPOS).
#pragma once

#include <cstdint>
#include <vector>

namespace OrcaWorks::Drawing {

class TrueTypeCheck {
public:
    TrueTypeCheck() = delete;

    // Throws std::runtime_error naming the first fault found ("the glyf table ends before glyph 12").
    static void Check(const std::vector<std::uint8_t>& bytes);
};

}  // namespace OrcaWorks::Drawing
