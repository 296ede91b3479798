/*
 * Turns a board's text rows into the cells of a level in two passes. The first splits the rows
 * into tokens and checks that the board is rectangular and within the size limits; the second
 * flips row numbers into y coordinates and reads the tokens into their cells. A token keeps its
 * offset in its row, so that a mistake is reported at the character where it stands. The helpers
 * hand a mistake back as text, and Read turns it into a failure.
 */
#include "content/LevelBoardReader.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace OrcaWorks::TrailKnot::Content {

using LevelElements::LevelElementType;

namespace {

// A view into the row's text, not a copy: that text must outlive the token and stay where it is.
struct Token {
    std::string_view text;
    std::size_t index;  // where the token starts in its row
};

// Tokens are separated by one or more spaces.
std::vector<Token> SplitRow(std::string_view row) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < row.size()) {
        if (row[at] == ' ') {
            ++at;
            continue;
        }
        // For a last token with no space after it, find gives npos, which min turns into the row's
        // end. In "0 12i" the second token runs from 2 to 5.
        const std::size_t end = std::min(row.find(' ', at), row.size());
        tokens.push_back({row.substr(at, end - at), at});
        at = end;
    }
    return tokens;
}

// True for empty text too, which lets ReadSuffix accept a bare 'B' as a bomb whose moves are
// missing.
bool IsDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

// Numbers longer than any count needs are out of range without being converted.
int ToNumber(std::string_view digits, int tooLarge) {
    // stoi throws on empty text, so callers must rule that out first. Four digits cannot overflow
    // an int; leading zeros count towards the length.
    return digits.size() <= 4 ? std::stoi(std::string(digits)) : tooLarge;
}

// What follows the type in a token: nothing, 'i', 'b', or 'B' and the bomb's moves (which may be missing).
struct Suffix {
    LevelElementType element = LevelElementType::None;
    std::string_view moves;
};

// An empty result means an unknown suffix, while a Suffix with element None means there was no
// suffix: "3B12" gives Bomb with moves "12", "3" gives None and "3Bx" gives nothing.
std::optional<Suffix> ReadSuffix(std::string_view suffix) {
    if (suffix.empty()) return Suffix{};
    if (suffix == "i") return Suffix{LevelElementType::Ice, {}};
    if (suffix == "b") return Suffix{LevelElementType::Barrel, {}};
    if (suffix.front() == 'B' && IsDigits(suffix.substr(1))) return Suffix{LevelElementType::Bomb, suffix.substr(1)};
    return std::nullopt;
}

// Fills `cell` from its token, or tells what is wrong with the token.
std::optional<std::string> ReadCell(std::string_view token, const std::string& place, CharacterTypeRange types,
                                    LevelFile::Cell& cell) {
    // The cell stays as Read prepared it: walkable and without a character.
    if (token == ".") return std::nullopt;
    if (token == "#") {
        cell.walkable = false;
        return std::nullopt;
    }
    // The leading digits are the type and the rest is the suffix: "12B4" splits into "12" and
    // "B4".
    const std::size_t typeLength = std::min(token.find_first_not_of("0123456789"), token.size());
    const std::string_view typeText = token.substr(0, typeLength);
    const std::optional<Suffix> suffix = ReadSuffix(token.substr(typeLength));
    const std::string unknown = "unknown token '" + std::string(token) + "' at " + place + "; ";
    // Also keeps empty text away from ToNumber below.
    if (typeText.empty()) return unknown + "expected '.', '#' or " + types.Expected();
    if (!suffix) return unknown + "a character type may be followed by 'i' (ice), 'b' (barrel) or 'B' and moves (bomb)";
    // types.count is the smallest number outside the range, so an overlong type fails the check
    // that follows.
    const int type = ToNumber(typeText, types.count);
    if (!types.Contains(type))
        return "character type " + std::string(typeText) + " at " + place + " is out of range; expected " +
               types.Expected();
    cell.characterType = type;
    cell.element = suffix->element;
    if (suffix->element != LevelElementType::Bomb) return std::nullopt;
    if (suffix->moves.empty())
        return "bomb at " + place + " has no move count; write it after the 'B', like '" + std::string(typeText) +
               "B4'";
    // An overlong count becomes 1000, one above the limit, and is refused by the check below.
    cell.bombTurnCount = ToNumber(suffix->moves, LevelBoardReader::MAX_BOMB_MOVES + 1);
    if (cell.bombTurnCount < 1 || cell.bombTurnCount > LevelBoardReader::MAX_BOMB_MOVES)
        return "bomb at " + place + " must count 1 to " + std::to_string(LevelBoardReader::MAX_BOMB_MOVES) +
               " moves, not " + std::string(suffix->moves);
    return std::nullopt;
}

std::string RowName(std::size_t row) { return "board row " + std::to_string(row + 1); }

}  // namespace

std::string CharacterTypeRange::Expected() const {
    return count > 0 ? "a character type 0-" + std::to_string(count - 1) : "no character type (there are none)";
}

std::string LevelBoardReader::Place(const LevelFile& level, Platform::Vector2Int cell) {
    // Undoes the flip made in Read, so gridSize must be set before. With 5 rows, cell (2, 4)
    // becomes "board row 1, cell 3".
    return RowName(static_cast<std::size_t>(level.gridSize.y - 1 - cell.y)) + ", cell " + std::to_string(cell.x + 1);
}

void LevelBoardReader::Read(const ContentFileNode& board, CharacterTypeRange types, LevelFile& level) {
    if (!board.Value().is_array()) board.Fail("'board' must be an array of text rows, top row first");
    if (board.Value().empty()) board.Fail("'board' has no rows");
    const std::vector<ContentFileNode> rowNodes = board.Elements();
    const std::string limits = "; a board has at most " + std::to_string(LevelFile::MAX_BOARD_SIDE) + " rows, " +
                               std::to_string(LevelFile::MAX_BOARD_SIDE) + " cells in a row and " +
                               std::to_string(LevelFile::MAX_BOARD_CELLS) + " cells";
    // Index MAX_BOARD_SIDE is the first row too many, so the error points there.
    if (rowNodes.size() > static_cast<std::size_t>(LevelFile::MAX_BOARD_SIDE))
        rowNodes[LevelFile::MAX_BOARD_SIDE].Fail("'board' has " + std::to_string(rowNodes.size()) + " rows" + limits);

    std::size_t width = 0;
    std::vector<std::vector<Token>> rows;
    // Sized once, up front: growing this vector could move the strings, and a short string may
    // keep its characters inside the object, which would leave the tokens' views dangling.
    std::vector<std::string> rowTexts(rowNodes.size());  // the tokens point into these
    for (std::size_t r = 0; r < rowNodes.size(); ++r) {
        rowTexts[r] = rowNodes[r].Text(RowName(r) + " must be a text");
        std::vector<Token> tokens = SplitRow(rowTexts[r]);
        if (r == 0) {
            if (tokens.empty()) rowNodes[r].Fail(RowName(r) + " has no cells");
            width = tokens.size();
            if (width > static_cast<std::size_t>(LevelFile::MAX_BOARD_SIDE))
                rowNodes[r].FailInText(tokens[LevelFile::MAX_BOARD_SIDE].index,
                                       RowName(r) + " has " + std::to_string(width) + " cells" + limits);
            // Both sides can be within 40 and the product still too large: 40 cells by 26 rows
            // make 1040. The first row is enough to tell, since the others must match its width.
            if (width * rowNodes.size() > static_cast<std::size_t>(LevelFile::MAX_BOARD_CELLS))
                board.Fail("'board' has " + std::to_string(width * rowNodes.size()) + " cells" + limits);
        }
        if (tokens.size() != width) {
            const std::string mistake =
                RowName(r) + " has " + std::to_string(tokens.size()) + " cells, row 1 has " + std::to_string(width);
            // A row that is too long is blamed on its first surplus token, one that is too short
            // on its end.
            if (tokens.size() > width) rowNodes[r].FailInText(tokens[width].index, mistake);
            rowNodes[r].FailAtTextEnd(mistake);
        }
        rows.push_back(std::move(tokens));
    }

    // Set before the loop below, because Place and At both work from gridSize, and At does not
    // check bounds.
    level.gridSize = {static_cast<int>(width), static_cast<int>(rows.size())};
    level.cells.assign(width * rows.size(), {});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = level.gridSize.y - 1 - static_cast<int>(r);  // the first row is the top of the board
        for (std::size_t x = 0; x < width; ++x) {
            const Platform::Vector2Int cell{static_cast<int>(x), y};
            const Token& token = rows[r][x];
            if (const std::optional<std::string> mistake =
                    ReadCell(token.text, Place(level, cell), types, level.At(cell)))
                rowNodes[r].FailInText(token.index, *mistake);
        }
    }
}

}  // namespace OrcaWorks::TrailKnot::Content
