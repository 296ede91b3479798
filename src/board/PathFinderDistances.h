// Distances to the top row for every way of standing on a cell, the table behind all route searches.
#pragma once

#include <optional>
#include <vector>

#include "board/RouteGrid.h"
#include "platform/math/Vector2.h"

namespace OrcaWorks::TrailKnot::Grids {

// A search state is a cell, the direction of the step that entered it (up, left, right, down) and the
// number of turns still allowed. One backward breadth-first pass from the top row gives, for every
// state, the fewest further steps to the top row, and with it the answer for every start at once.
//
// The answers equal those of an exhaustive depth-first enumeration of simple routes: a shortest
// turn-limited walk never visits a cell twice (cutting out a loop shortens it and never adds a turn),
// so walks and simple routes share their shortest length; the route is rebuilt greedily, trying up,
// left, right, down at each cell and taking the first step that keeps the shortest length reachable
// within the turns left, which yields the first shortest route in that depth-first order.
//
// An object keeps its buffers between calls to Compute, so a caller that asks often can hold one.
class PathFinderDistances {
public:
    using Vector2Int = Platform::Vector2Int;

    // Fills the table for `grid`. `maxTurns` empty means turns are not limited; a negative limit
    // leaves every start, even one in the top row, without a route.
    void Compute(const RouteGrid& grid, std::optional<int> maxTurns);

    // `start` must lie on the board given to Compute. It is never tested for walkability: it holds
    // the character that wants to leave.
    bool HasRoute(Vector2Int start) const;
    // The route with the fewest cells from `start` to the first top-row cell it reaches, start first;
    // of equally short routes the first met when trying up, left, right, down at every cell.
    // A start in the top row has the one-cell route.
    std::optional<std::vector<Vector2Int>> ShortestRoute(Vector2Int start) const;

private:
    static constexpr int UNREACHABLE = -1;

    int StateIndex(Vector2Int cell, int direction, int turnsLeft) const;
    // Further steps after entering `cell` in `direction` with `turnsLeft`; UNREACHABLE off the board.
    int StepsAfterEntering(Vector2Int cell, int direction, int turnsLeft) const;
    int StepsFromStart(Vector2Int start) const;
    bool IsInside(Vector2Int cell) const;

    int width = 0;
    int height = 0;
    int turnLayers = 0;  // distinct turns-left values kept per cell and direction; 0 when nothing can leave
    int turnCost = 1;    // turns a change of direction uses up; 0 when turns are not limited
    std::vector<int> steps;  // by StateIndex
    std::vector<int> queue;  // state indices of the breadth-first pass
};

}  // namespace OrcaWorks::TrailKnot::Grids
