// Reads a board drawn as plain text, the quick format for route queries and test fixtures.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/storage/InputError.h"

namespace OrcaWorks::TrailKnot::Content {

// Rows top first, one character per cell, no separators:
//   '.'       an empty walkable cell
//   '#'       a cell that is not walkable
//   '0'..'9'  a character of that type standing on a walkable cell
// Every row must be as long as the first; blank lines after the last row are ignored, and a
// carriage return ending a line is dropped so that files written on any system read the same. A leading
// UTF-8 byte-order mark is skipped; a board is bounded as a level file's board is.
class TextGridReader {
public:
    struct Cell {
        bool walkable = true;
        std::optional<int> characterType;  // none for an empty cell
    };

    struct Grid {
        int width = 0;
        int height = 0;
        std::vector<Cell> cells;  // column by column, rows ascending

        // y = 0 is the bottom row, so the first text row is y = height - 1.
        const Cell& At(Platform::Vector2Int cell) const {
            return cells[static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(height) +
                         static_cast<std::size_t>(cell.y)];
        }
    };

    // A mistake in the text, located as "FILE:ROW:COLUMN: what is wrong" with 1-based rows as they
    // appear in the file and 1-based columns.
    class ParseError : public Platform::InputError {
    public:
        using Platform::InputError::InputError;
    };

    TextGridReader() = delete;

    // Parses `text`; `fileName` only names the source in error messages. Throws ParseError.
    static Grid Parse(std::string_view text, const std::string& fileName);
};

}  // namespace OrcaWorks::TrailKnot::Content
