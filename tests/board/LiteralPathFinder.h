// The route searches as first written: exhaustive depth-first enumeration of simple routes, pruned
// only by the turn limit, the best length so far and (for the any-route search) the first success.
// Tests and benchmarks hold the production searches against it; it is kept deliberately literal.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "board/PathFinderSteps.h"
#include "board/RouteGrid.h"
#include "platform/math/Vector2.h"

namespace OrcaWorks::TrailKnot::Grids::Literal {

using Platform::Vector2Int;
using Route = std::vector<Vector2Int>;

// The board's neighbour list: up, left, right, down, cells outside the board dropped.
inline std::vector<Vector2Int> GetNeighbours(const RouteGrid& grid, Vector2Int node) {
    // The order matters beyond this list: of several equally short routes the one found first is
    // kept, so up wins over left, left over right and right over down.
    static constexpr Vector2Int neigbourPositions[] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
    std::vector<Vector2Int> neighbours;
    for (const Vector2Int offset : neigbourPositions) {
        const Vector2Int cell = node + offset;
        if (cell.x >= 0 && cell.x < grid.Width() && cell.y >= 0 && cell.y < grid.Height()) {
            neighbours.push_back(cell);
        }
    }
    return neighbours;
}

// The top row is the exit. On a board of height 4 that is y = 3, and on a board of one row every
// cell is a goal.
inline bool IsGoal(const RouteGrid& grid, Vector2Int cell) { return cell.y == grid.Height() - 1; }

// Applied to the next cell only. The start never passes through here, so it may be blocked, as the
// cell of a leaving character is.
inline bool PassesStepFilter(const RouteGrid& grid, const Route& currentPath, Vector2Int current, Vector2Int neighbor) {
    const bool onPath = std::find(currentPath.begin(), currentPath.end(), neighbor) != currentPath.end();
    return grid.IsWalkable(neighbor) && !onPath && !PathFinderSteps::IsDiagonalNeighbor(current, neighbor);
}

// The path is one buffer shared by the whole recursion: each call adds its cell on entry and
// removes it on exit, so the caller gets it back as it was.
inline void FindShortestPathRecursive(const RouteGrid& grid, Vector2Int currentGridElement, int maxTurns,
                                      Route& currentPath, std::optional<Route>& shortestPath, int currentTurns) {
    // Must come before the loop, because HasTurned reads the last step from the end of the path
    // and the filter has to see this cell as used.
    currentPath.push_back(currentGridElement);
    if (IsGoal(grid, currentGridElement)) {
        // Deeper calls arrive with their turns already checked, so the limit matters here just for
        // a start in the top row with a negative limit. The strict comparison keeps the earlier of
        // two equally short routes.
        if (currentTurns <= maxTurns && (!shortestPath || currentPath.size() < shortestPath->size())) {
            shortestPath = currentPath;
        }
    } else {
        for (const Vector2Int neighbor : GetNeighbours(grid, currentGridElement)) {
            if (!PassesStepFilter(grid, currentPath, currentGridElement, neighbor)) {
                continue;
            }
            const int newTurns =
                currentTurns + (PathFinderSteps::HasTurned(currentPath, currentGridElement, neighbor) ? 1 : 0);
            if (newTurns > maxTurns) {
                continue;
            }
            // The next cell makes the route one longer. With a best of 6, a path of 5 may still go
            // on to 6, where it loses the tie, while a path of 6 stops. No shorter route is lost.
            // The test is repeated for each neighbour since the best may have changed in between.
            if (!shortestPath || currentPath.size() < shortestPath->size()) {
                FindShortestPathRecursive(grid, neighbor, maxTurns, currentPath, shortestPath, newTurns);
            }
        }
    }
    currentPath.pop_back();
}

inline std::optional<Route> FindShortestPath(const RouteGrid& grid, Vector2Int startGridElement, int maxTurns) {
    Route currentPath;
    std::optional<Route> shortestPath;
    FindShortestPathRecursive(grid, startGridElement, maxTurns, currentPath, shortestPath, 0);
    // Stays empty when no route fits the limit.
    return shortestPath;
}

// The search without a turn limit is the same enumeration with a limit that is never reached.
inline std::optional<Route> FindShortestPathWithoutMaxTurn(const RouteGrid& grid, Vector2Int startGridElement) {
    // A simple route has fewer turns than cells, so the count cannot come near this value or
    // overflow.
    return FindShortestPath(grid, startGridElement, std::numeric_limits<int>::max());
}

inline void FindAnyPathRecursive(const RouteGrid& grid, Vector2Int currentGridElement, int maxTurns, Route& currentPath,
                                 int currentTurns, bool& isAvailablePath) {
    if (isAvailablePath) {
        return;
    }
    currentPath.push_back(currentGridElement);
    if (IsGoal(grid, currentGridElement)) {
        if (currentTurns <= maxTurns) {
            isAvailablePath = true;
        }
    } else {
        for (const Vector2Int neighbor : GetNeighbours(grid, currentGridElement)) {
            if (!PassesStepFilter(grid, currentPath, currentGridElement, neighbor)) {
                continue;
            }
            const int newTurns =
                currentTurns + (PathFinderSteps::HasTurned(currentPath, currentGridElement, neighbor) ? 1 : 0);
            if (newTurns > maxTurns) {
                continue;
            }
            FindAnyPathRecursive(grid, neighbor, maxTurns, currentPath, newTurns, isAvailablePath);
            // Leaves the loop and does not return, so that the cell is still removed from the path
            // below.
            if (isAvailablePath) {
                break;
            }
        }
    }
    currentPath.pop_back();
}

inline bool FindAnyPath(const RouteGrid& grid, Vector2Int startGridElement, int maxTurns) {
    Route currentPath;
    bool isAvailablePath = false;
    FindAnyPathRecursive(grid, startGridElement, maxTurns, currentPath, 0, isAvailablePath);
    return isAvailablePath;
}

}  // namespace OrcaWorks::TrailKnot::Grids::Literal
