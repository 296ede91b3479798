/*
 * Runs the turn-limited search with the largest int as its limit; Compute stops once another turn
 * changes nothing, so the cost follows the board, not that number.
 */
#include "board/PathFinderWithoutMaxTurn.h"

#include <limits>

#include "board/PathFinderDistances.h"

namespace OrcaWorks::TrailKnot::Grids {

std::optional<std::vector<Platform::Vector2Int>> PathFinderWithoutMaxTurn::FindShortestPath(const RouteGrid& grid,
                                                                                            Vector2Int start) {
    PathFinderDistances distances;
    distances.Compute(grid, std::numeric_limits<int>::max());
    return distances.ShortestRoute(start);
}

}  // namespace OrcaWorks::TrailKnot::Grids
