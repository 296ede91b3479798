/*
 * Compares neighbouring cells by their coordinate differences, keeping no state.
 */
#include "board/PathFinderSteps.h"

#include <cstdlib>

namespace OrcaWorks::TrailKnot::Grids {

bool PathFinderSteps::HasTurned(const std::vector<Vector2Int>& path, Vector2Int current, Vector2Int neighbor) {
    if (path.size() < 2) {
        return false;
    }
    const Vector2Int previous = path[path.size() - 2];
    // Compares whole step vectors: after (2,0), (2,1), going to (3,1) compares (0,1) with (1,0)
    // and is a turn. Reversing counts too.
    return current - previous != neighbor - current;
}

bool PathFinderSteps::IsDiagonalNeighbor(Vector2Int current, Vector2Int neighbor) {
    return std::abs(neighbor.y - current.y) == 1 && std::abs(neighbor.x - current.x) == 1;
}

}  // namespace OrcaWorks::TrailKnot::Grids
