// The shortest route to the top row without a limit on changes of direction.
#pragma once

#include <optional>
#include <vector>

#include "board/PathFinderSteps.h"
#include "board/RouteGrid.h"

namespace OrcaWorks::TrailKnot::Grids {

class PathFinderWithoutMaxTurn : public PathFinderSteps {
public:
    PathFinderWithoutMaxTurn() = delete;

    // Same routes and tie-break as PathFinderWithMaxTurn::FindShortestPath, with any number of turns.
    static std::optional<std::vector<Vector2Int>> FindShortestPath(const RouteGrid& grid, Vector2Int start);
};

}  // namespace OrcaWorks::TrailKnot::Grids
