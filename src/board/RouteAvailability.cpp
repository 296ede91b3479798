/*
 * Fills one distance table for the grid, then reads it once per start.
 */
#include "board/RouteAvailability.h"

#include "board/PathFinderDistances.h"

namespace OrcaWorks::TrailKnot::Grids {

std::vector<bool> RouteAvailability::Compute(const RouteGrid& grid, const std::vector<Platform::Vector2Int>& starts,
                                             int maxTurns) {
    PathFinderDistances distances;
    distances.Compute(grid, maxTurns);
    std::vector<bool> available;
    available.reserve(starts.size());
    for (const Platform::Vector2Int start : starts) {
        // Starts do not affect one another: duplicates each get their own flag, and an empty list
        // gives an empty result.
        available.push_back(distances.HasRoute(start));
    }
    return available;
}

}  // namespace OrcaWorks::TrailKnot::Grids
