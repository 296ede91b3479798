// Distances to the top row for every way of standing on a cell, the table behind all route searches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/RouteGrid.h"
#include "platform/math/Vector2.h"

namespace OrcaWorks::TrailKnot::Grids {

// For every cell, direction of the step that entered it (up, left, right, down) and number of turns
// still allowed, the table holds the fewest further steps to the top row. With r turns left, a cell's
// value follows from going straight on with r turns or turning with r - 1, so the table is filled one
// turn count at a time, each by straight sweeps along the four directions.
//
// The answers equal those of an exhaustive depth-first enumeration of simple routes: a shortest
// turn-limited walk never visits a cell twice (cutting out a loop shortens it and never adds a turn),
// so walks and simple routes share their shortest length. The route is rebuilt greedily, trying up,
// left, right, down at each cell and taking the first step that keeps the shortest length reachable
// within the turns left, which yields the first shortest route in that depth-first order.
//
// An object keeps its buffers between calls to Compute, so a caller that asks often can hold one.
class PathFinderDistances {
public:
    using Vector2Int = Platform::Vector2Int;

    // Fills the table for `grid` and at most `maxTurns` turns per route. A negative limit leaves every
    // start, even one in the top row, without a route; a huge one (say the largest int) means no limit.
    void Compute(const RouteGrid& grid, int maxTurns);

    // `start` must lie on the board given to Compute. It is never tested for walkability: it holds
    // the character that wants to leave.
    bool HasRoute(Vector2Int start) const;
    // The route with the fewest cells from `start` to the first top-row cell it reaches, start first;
    // of equally short routes the first met when trying up, left, right, down at every cell.
    // A start in the top row has the one-cell route.
    std::optional<std::vector<Vector2Int>> ShortestRoute(Vector2Int start) const;

private:
    enum class CellKind : std::uint8_t { Blocked, Open, Top };

    // Computes the table for `turnsLeft` from the one for turnsLeft - 1.
    void FillLayer(int turnsLeft);
    bool LayerRepeatsPrevious(int turnsLeft) const;
    int PaddedIndex(Vector2Int cell) const { return (cell.x + 1) * paddedHeight + cell.y + 1; }
    std::size_t StateIndex(int paddedIndex, int direction, int layer) const;
    // Further steps after entering `cell` in `direction` with `turnsLeft`, once the table is complete.
    int StepsAfterEntering(Vector2Int cell, int direction, int turnsLeft) const;
    int StepsFromStart(Vector2Int start) const;

    int height = 0;
    int paddedHeight = 0;  // the board is kept with a blocked border, so neighbours never fall outside
    int paddedCells = 0;
    int turnLimit = -1;
    int layerCount = 0;           // turn counts in the table; beyond the last one more turns change nothing
    std::vector<CellKind> kinds;  // by padded index
    std::vector<int> steps;       // by StateIndex
};

}  // namespace OrcaWorks::TrailKnot::Grids
