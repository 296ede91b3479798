// Route flags for many characters from one search, for refreshing every character's outline at once.
#pragma once

#include <vector>

#include "board/RouteGrid.h"
#include "platform/math/Vector2.h"

namespace OrcaWorks::TrailKnot::Grids {

class RouteAvailability {
public:
    RouteAvailability() = delete;

    // One flag per start, in the same order: exactly PathFinderWithMaxTurn::FindAnyPath(grid, start,
    // maxTurns), from a single pass over the board however many starts there are. Every start must
    // lie on the board.
    static std::vector<bool> Compute(const RouteGrid& grid, const std::vector<Platform::Vector2Int>& starts,
                                     int maxTurns);
};

}  // namespace OrcaWorks::TrailKnot::Grids
