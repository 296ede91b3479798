// Route searches from a character's cell to the top row with a limit on changes of direction.
#pragma once

#include <optional>
#include <vector>

#include "board/PathFinderSteps.h"
#include "board/RouteGrid.h"

namespace OrcaWorks::TrailKnot::Grids {

// A route is the start cell, then one cell per orthogonal step, ending at the first top-row cell it
// reaches; every cell after the start is walkable, no cell repeats, and the direction changes at most
// `maxTurns` times (the first step never counts). A negative limit allows no route at all.
// `start` must lie on the board; it is never tested for walkability.
class PathFinderWithMaxTurn : public PathFinderSteps {
public:
    PathFinderWithMaxTurn() = delete;

    // The route with the fewest cells; of equally short routes, the first met when trying up, left,
    // right, down at every cell. A start in the top row has the one-cell route.
    static std::optional<std::vector<Vector2Int>> FindShortestPath(const RouteGrid& grid, Vector2Int start,
                                                                   int maxTurns);
    // Whether any route exists.
    static bool FindAnyPath(const RouteGrid& grid, Vector2Int start, int maxTurns);
};

}  // namespace OrcaWorks::TrailKnot::Grids
