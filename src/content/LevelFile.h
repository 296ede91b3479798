// A level as its file describes it, before anything is built from it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::TrailKnot::Content {

struct LevelFile {
    struct Cell {
        bool walkable = true;
        std::optional<int> characterType;  // none for a cell without a character
    };

    std::string name;  // names the level's template; the file's name without its extension
    Platform::Vector2Int gridSize;
    Platform::Vector2 gridScaleSize{1.0f, 1.0f};
    Platform::Vector3 pathOffset;
    std::vector<Cell> cells;  // column by column, rows ascending: the board's own cell order

    // y = 0 is the bottom row. The cell must lie on the board.
    const Cell& At(Platform::Vector2Int cell) const {
        return cells[static_cast<std::size_t>(cell.x * gridSize.y + cell.y)];
    }
    Cell& At(Platform::Vector2Int cell) { return cells[static_cast<std::size_t>(cell.x * gridSize.y + cell.y)]; }
};

}  // namespace OrcaWorks::TrailKnot::Content
