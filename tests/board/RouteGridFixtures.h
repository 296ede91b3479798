// Boards for the route-search tests: drawn from text pictures or generated from a seed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string_view>
#include <vector>

#include "board/RouteGrid.h"
#include "platform/math/Vector2.h"

namespace OrcaWorks::TrailKnot::Grids::Fixtures {

using Platform::Vector2Int;

// Rows top first: '.' an empty walkable cell, '#' a cell that is not walkable, 'C' a character.
// Route searches see a character exactly like a cell that is not walkable.
inline RouteGrid GridFromRows(std::initializer_list<std::string_view> rows) {
    const int height = static_cast<int>(rows.size());
    const int width = height == 0 ? 0 : static_cast<int>(rows.begin()->size());
    RouteGrid grid(width, height);
    int y = height - 1;
    for (const std::string_view row : rows) {
        for (int x = 0; x < width; ++x) {
            grid.SetWalkable({x, y}, row[static_cast<std::size_t>(x)] == '.');
        }
        --y;
    }
    return grid;
}

// Each cell is blocked with probability `blockedPercent` / 100.
inline RouteGrid RandomGrid(int width, int height, int blockedPercent, std::mt19937& random) {
    RouteGrid grid(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            grid.SetWalkable({x, y}, static_cast<int>(random() % 100) >= blockedPercent);
        }
    }
    return grid;
}

// Every cell in map order: column by column, rows ascending.
inline std::vector<Vector2Int> AllCells(const RouteGrid& grid) {
    std::vector<Vector2Int> cells;
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
            cells.push_back({x, y});
        }
    }
    return cells;
}

}  // namespace OrcaWorks::TrailKnot::Grids::Fixtures

namespace OrcaWorks::Platform {

// Lets failing route comparisons print cells as (x,y).
inline void PrintTo(const Vector2Int& cell, std::ostream* out) { *out << '(' << cell.x << ',' << cell.y << ')'; }

}  // namespace OrcaWorks::Platform
