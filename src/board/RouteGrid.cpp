/*
 * Stores one walkable flag per cell, column by column, and checks bounds before each access.
 */
#include "board/RouteGrid.h"

#include <algorithm>

namespace OrcaWorks::TrailKnot::Grids {

RouteGrid::RouteGrid(int width_, int height_, bool walkable)
    : width(std::max(width_, 0)),
      height(std::max(height_, 0)),
      walkableCells(static_cast<std::size_t>(width * height), walkable) {}

bool RouteGrid::IsInside(Vector2Int cell) const {
    return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height;
}

// The bounds test must come first: with height 5, (0,5) would otherwise read index 5, which
// belongs to (1,0).
bool RouteGrid::IsWalkable(Vector2Int cell) const { return IsInside(cell) && walkableCells[IndexOf(cell)]; }

void RouteGrid::SetWalkable(Vector2Int cell, bool walkable) {
    if (IsInside(cell)) {
        walkableCells[IndexOf(cell)] = walkable;
    }
}

}  // namespace OrcaWorks::TrailKnot::Grids
