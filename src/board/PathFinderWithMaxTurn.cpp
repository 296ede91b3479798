/*
 * Answers each query from a new PathFinderDistances table, filled by Compute before it is read, so
 * nothing is kept between calls. For many starts on one grid, RouteAvailability fills the table
 * once.
 */
#include "board/PathFinderWithMaxTurn.h"

#include "board/PathFinderDistances.h"

namespace OrcaWorks::TrailKnot::Grids {

std::optional<std::vector<Platform::Vector2Int>> PathFinderWithMaxTurn::FindShortestPath(const RouteGrid& grid,
                                                                                         Vector2Int start,
                                                                                         int maxTurns) {
    PathFinderDistances distances;
    distances.Compute(grid, maxTurns);
    return distances.ShortestRoute(start);
}

bool PathFinderWithMaxTurn::FindAnyPath(const RouteGrid& grid, Vector2Int start, int maxTurns) {
    PathFinderDistances distances;
    distances.Compute(grid, maxTurns);
    // Reads only the distance from the start, without rebuilding the route.
    return distances.HasRoute(start);
}

}  // namespace OrcaWorks::TrailKnot::Grids
