// Boards for the route-search tests: drawn from text pictures or generated from a seed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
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

// A family of seeded random boards: every shape in the ranges, each blocked percentage, a few boards
// each, every turn limit from 0 to maxTurns.
struct RandomSweep {
    int minWidth, maxWidth, minHeight, maxHeight;
    std::vector<int> blockedPercents;
    int maxTurns;
    int boardsPerShape;
};

inline void PrintTo(const RandomSweep& sweep, std::ostream* out) {
    *out << sweep.minWidth << '-' << sweep.maxWidth << 'x' << sweep.minHeight << '-' << sweep.maxHeight
         << " turns<=" << sweep.maxTurns;
}

// Calls visit(grid, maxTurns) for every board and limit of the sweep; stops after the first failure.
template <typename Visit>
void ForEachBoard(const RandomSweep& sweep, Visit visit) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(
        ((sweep.minWidth * 100 + sweep.maxWidth) * 100 + sweep.minHeight) * 100 + sweep.maxHeight + sweep.maxTurns));
    for (int width = sweep.minWidth; width <= sweep.maxWidth; ++width) {
        for (int height = sweep.minHeight; height <= sweep.maxHeight; ++height) {
            for (const int blocked : sweep.blockedPercents) {
                for (int board = 0; board < sweep.boardsPerShape; ++board) {
                    const RouteGrid grid = RandomGrid(width, height, blocked, random);
                    for (int maxTurns = 0; maxTurns <= sweep.maxTurns; ++maxTurns) {
                        visit(grid, maxTurns);
                        if (::testing::Test::HasFailure()) {
                            return;
                        }
                    }
                }
            }
        }
    }
}

// The board drawn as GridFromRows reads it, for failure messages.
inline std::string Picture(const RouteGrid& grid) {
    std::string text;
    for (int y = grid.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < grid.Width(); ++x) {
            text += grid.IsWalkable({x, y}) ? '.' : '#';
        }
        text += '\n';
    }
    return text;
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
