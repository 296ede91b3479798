// The board as the route searches see it: a width, a height and which cells a route may pass through.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/Vector2.h"

namespace OrcaWorks::TrailKnot::Grids {

class RouteGrid {
public:
    using Vector2Int = Platform::Vector2Int;

    RouteGrid() = default;
    // A board of width columns and height rows whose cells all start as `walkable`; negative sizes count as 0.
    RouteGrid(int width, int height, bool walkable = true);

    int Width() const { return width; }
    int Height() const { return height; }
    int CellCount() const { return width * height; }

    bool IsInside(Vector2Int cell) const;
    // Whether a route may step onto the cell: its walkable flag is set and it holds no character.
    // Cells outside the board are never walkable.
    bool IsWalkable(Vector2Int cell) const;
    // Ignored for cells outside the board.
    void SetWalkable(Vector2Int cell, bool walkable);

    bool operator==(const RouteGrid&) const = default;

private:
    std::size_t IndexOf(Vector2Int cell) const {
        return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(cell.y);
    }

    int width = 0;
    int height = 0;
    std::vector<bool> walkableCells;  // by IndexOf
};

}  // namespace OrcaWorks::TrailKnot::Grids
