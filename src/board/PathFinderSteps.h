// Step tests shared by the route searches with and without a turn limit.
#pragma once

#include <vector>

#include "platform/math/Vector2.h"

namespace OrcaWorks::TrailKnot::Grids {

class PathFinderSteps {
public:
    using Vector2Int = Platform::Vector2Int;

    // Whether stepping from `current` (the last cell of `path`) to `neighbor` changes direction.
    // The first step of a route never turns, so a path of fewer than two cells gives false.
    static bool HasTurned(const std::vector<Vector2Int>& path, Vector2Int current, Vector2Int neighbor);
    // Whether the two cells touch only at a corner. Neighbour lists never hold such cells; the test
    // stays in the step filter all the same.
    static bool IsDiagonalNeighbor(Vector2Int current, Vector2Int neighbor);

protected:
    PathFinderSteps() = default;
};

}  // namespace OrcaWorks::TrailKnot::Grids
