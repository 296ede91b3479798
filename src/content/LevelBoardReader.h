// Reads the board of a level file: its text rows and the token of every cell.
#pragma once

#include <string>

#include "content/ContentFileNode.h"
#include "content/LevelFile.h"

namespace OrcaWorks::TrailKnot::Content {

// The character types a level may use, 0 to count - 1, and how messages name them.
struct CharacterTypeRange {
    int count = 0;

    bool Contains(long long type) const { return type >= 0 && type < count; }
    // "a character type 0-4", or "no character type (there are none)".
    std::string Expected() const;
};

class LevelBoardReader {
public:
    static constexpr int MAX_BOMB_MOVES = 999;

    LevelBoardReader() = delete;

    // Fills the level's size and cells from `board`, an array of text rows, top row first.
    static void Read(const ContentFileNode& board, CharacterTypeRange types, LevelFile& level);
    // "board row R, cell C" for the cell at game coordinate `cell`: rows from 1 at the top, cells from 1 at the left.
    static std::string Place(const LevelFile& level, Platform::Vector2Int cell);
};

}  // namespace OrcaWorks::TrailKnot::Content
