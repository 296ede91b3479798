/*
 * Turns text into a Grid in one pass over its lines, or throws a ParseError at the first mistake
 * it meets. Parse splits the text, drops blank lines at the end, takes the width from the first
 * row and checks the size limits before it allocates cells. The lines are views into the caller's
 * text, which therefore has to stay alive during the call; the returned grid keeps none of them.
 */
#include "content/TextGridReader.h"

#include <cctype>
#include <cstdio>

#include "content/LevelFile.h"
#include "platform/storage/InputFile.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // A line break at the very end adds no extra line: "ab\n" gives one line, while "ab\n\n" gives
    // "ab" and an empty one.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        // Without a further line break the rest of the text is consumed, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

bool IsBlank(std::string_view line) {
    for (const char c : line) {
        // The cast matters: std::isspace is undefined for negative values, which bytes above 0x7F
        // have where char is signed.
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

std::string Describe(char token) {
    if (std::isprint(static_cast<unsigned char>(token)) != 0) {
        return std::string("'") + token + "'";
    }
    char code[16];
    // The text takes nine characters and a terminator, so it fits the buffer.
    std::snprintf(code, sizeof code, "byte 0x%02X", static_cast<unsigned>(static_cast<unsigned char>(token)));
    return code;
}

}  // namespace

TextGridReader::Grid TextGridReader::Parse(std::string_view text, const std::string& fileName) {
    // Returns the error instead of throwing it, so that each place of failure shows its own throw.
    const auto fail = [&fileName](std::size_t row, std::size_t column, const std::string& what) {
        return ParseError(fileName + ":" + std::to_string(row) + ":" + std::to_string(column) + ": " + what);
    };

    // Columns in messages are counted after a skipped byte-order mark.
    std::vector<std::string_view> rows = SplitLines(text.substr(Platform::InputFile::TextStart(text)));
    // Only trailing lines are dropped. A blank line between rows stays and fails below, either as
    // too short or on its first space.
    while (!rows.empty() && IsBlank(rows.back())) {
        rows.pop_back();
    }
    if (rows.empty()) {
        throw fail(1, 1, "the grid has no rows");
    }

    const std::size_t width = rows.front().size();
    // Reached when the first line is empty but a later one is not.
    if (width == 0) {
        throw fail(1, 1, "the first row is empty");
    }
    const auto limits = [] {
        return "; a board has at most " + std::to_string(LevelFile::MAX_BOARD_SIDE) + " rows, " +
               std::to_string(LevelFile::MAX_BOARD_SIDE) + " cells in a row and " +
               std::to_string(LevelFile::MAX_BOARD_CELLS) + " cells";
    };
    const auto maxSide = static_cast<std::size_t>(LevelFile::MAX_BOARD_SIDE);
    if (rows.size() > maxSide)
        throw fail(maxSide + 1, 1, "the grid has " + std::to_string(rows.size()) + " rows" + limits());
    if (width > maxSide) throw fail(1, maxSide + 1, "the first row has " + std::to_string(width) + " cells" + limits());
    // Both sides are within their limit by now, so the product is taken of two bounded numbers.
    if (width * rows.size() > static_cast<std::size_t>(LevelFile::MAX_BOARD_CELLS))
        throw fail(1, 1, "the grid has " + std::to_string(width * rows.size()) + " cells" + limits());
    Grid grid;
    grid.width = static_cast<int>(width);
    grid.height = static_cast<int>(rows.size());
    grid.cells.resize(width * rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string_view line = rows[row];
        const std::size_t lineNumber = row + 1;
        const std::size_t y = rows.size() - 1 - row;  // the first text row is the top of the board
        for (std::size_t column = 0; column < line.size(); ++column) {
            if (column == width) {
                throw fail(lineNumber, column + 1,
                           "row is longer than the first row (" + std::to_string(width) + " cells)");
            }
            const char token = line[column];
            // Same layout as Grid::At. In a grid of two rows, column 1 of the top text row has y =
            // 1 and lands at index 1 * 2 + 1 = 3. The length check above has to come first, as a
            // column past the width would index beyond the cells.
            Cell& cell = grid.cells[column * rows.size() + y];
            if (token == '#') {
                cell.walkable = false;
            } else if (token >= '0' && token <= '9') {
                // The cell keeps its default walkable = true, so a character stands on walkable
                // ground.
                cell.characterType = token - '0';
            } else if (token != '.') {
                throw fail(lineNumber, column + 1,
                           "unknown cell " + Describe(token) + "; expected '.', '#' or a character type 0-9");
            }
        }
        // Checked after the row's cells, so an unknown cell in a short row is reported before its
        // length.
        if (line.size() < width) {
            throw fail(lineNumber, line.size() + 1,
                       "row has " + std::to_string(line.size()) + " cells, the first row has " + std::to_string(width));
        }
    }
    return grid;
}

}  // namespace OrcaWorks::TrailKnot::Content
