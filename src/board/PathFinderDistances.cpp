#include "board/PathFinderDistances.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "board/PathFinderSteps.h"

namespace OrcaWorks::TrailKnot::Grids {

namespace {

using Platform::Vector2Int;

// The order in which every search tries directions; it decides which of equally short routes wins.
constexpr std::array<Vector2Int, 4> DIRECTIONS = {
    Vector2Int::Up(), Vector2Int::Left(), Vector2Int::Right(), Vector2Int::Down()};
constexpr int DIRECTION_COUNT = static_cast<int>(DIRECTIONS.size());

}  // namespace

void PathFinderDistances::Compute(const RouteGrid& grid, std::optional<int> maxTurns) {
    width = grid.Width();
    height = grid.Height();
    if (maxTurns) {
        // A simple route has at most CellCount - 2 turns, so a larger limit changes nothing but the
        // size of the table.
        const int usefulTurns = std::min(*maxTurns, std::max(grid.CellCount() - 2, 0));
        turnLayers = *maxTurns < 0 ? 0 : usefulTurns + 1;
        turnCost = 1;
    } else {
        turnLayers = 1;
        turnCost = 0;
    }

    steps.assign(static_cast<std::size_t>(grid.CellCount() * DIRECTION_COUNT * turnLayers), UNREACHABLE);
    queue.clear();
    queue.reserve(steps.size());

    // Every walkable top-row cell ends a route, however it was entered.
    for (int x = 0; turnLayers > 0 && x < width; ++x) {
        const Vector2Int top{x, height - 1};
        if (!grid.IsWalkable(top)) {
            continue;
        }
        for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
            for (int turnsLeft = 0; turnsLeft < turnLayers; ++turnsLeft) {
                const int state = StateIndex(top, direction, turnsLeft);
                steps[static_cast<std::size_t>(state)] = 0;
                queue.push_back(state);
            }
        }
    }

    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int state = queue[head];
        const int turnsLeft = state % turnLayers;
        const int direction = (state / turnLayers) % DIRECTION_COUNT;
        const int cellIndex = state / turnLayers / DIRECTION_COUNT;
        const Vector2Int cell{cellIndex / height, cellIndex % height};

        // The state is reached by a step in `direction` from `from`; a route passes through `from`
        // only when it is walkable and not in the top row, where routes end.
        const Vector2Int from = cell - DIRECTIONS[static_cast<std::size_t>(direction)];
        if (!grid.IsWalkable(from) || grid.IsTop(from)) {
            continue;
        }
        const int nextSteps = steps[static_cast<std::size_t>(state)] + 1;
        for (int incoming = 0; incoming < DIRECTION_COUNT; ++incoming) {
            const int fromTurnsLeft = turnsLeft + (incoming == direction ? 0 : turnCost);
            if (fromTurnsLeft >= turnLayers) {
                continue;
            }
            const int fromState = StateIndex(from, incoming, fromTurnsLeft);
            if (steps[static_cast<std::size_t>(fromState)] == UNREACHABLE) {
                steps[static_cast<std::size_t>(fromState)] = nextSteps;
                queue.push_back(fromState);
            }
        }
    }
}

bool PathFinderDistances::HasRoute(Vector2Int start) const {
    return StepsFromStart(start) != UNREACHABLE;
}

std::optional<std::vector<Vector2Int>> PathFinderDistances::ShortestRoute(Vector2Int start) const {
    const int total = StepsFromStart(start);
    if (total == UNREACHABLE) {
        return std::nullopt;
    }
    std::vector<Vector2Int> route{start};
    route.reserve(static_cast<std::size_t>(total) + 1);
    int turnsLeft = turnLayers - 1;
    for (int remaining = total; remaining > 0; --remaining) {
        const Vector2Int current = route.back();
        int direction = 0;
        int nextTurnsLeft = 0;
        // Take the first direction from which the shortest length is still reachable; one exists
        // because `remaining` is the true distance of the current state.
        for (; direction < DIRECTION_COUNT; ++direction) {
            const Vector2Int next = current + DIRECTIONS[static_cast<std::size_t>(direction)];
            nextTurnsLeft = turnsLeft - (PathFinderSteps::HasTurned(route, current, next) ? turnCost : 0);
            if (nextTurnsLeft >= 0 && StepsAfterEntering(next, direction, nextTurnsLeft) == remaining - 1) {
                break;
            }
        }
        assert(direction < DIRECTION_COUNT);
        route.push_back(current + DIRECTIONS[static_cast<std::size_t>(direction)]);
        turnsLeft = nextTurnsLeft;
    }
    return route;
}

int PathFinderDistances::StateIndex(Vector2Int cell, int direction, int turnsLeft) const {
    return ((cell.x * height + cell.y) * DIRECTION_COUNT + direction) * turnLayers + turnsLeft;
}

int PathFinderDistances::StepsAfterEntering(Vector2Int cell, int direction, int turnsLeft) const {
    if (!IsInside(cell)) {
        return UNREACHABLE;
    }
    return steps[static_cast<std::size_t>(StateIndex(cell, direction, turnsLeft))];
}

int PathFinderDistances::StepsFromStart(Vector2Int start) const {
    if (turnLayers == 0) {
        return UNREACHABLE;
    }
    if (start.y == height - 1) {
        return 0;
    }
    // The first step never turns, so the start may use every allowed turn later.
    int best = UNREACHABLE;
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        const int after = StepsAfterEntering(start + DIRECTIONS[static_cast<std::size_t>(direction)], direction,
                                             turnLayers - 1);
        if (after != UNREACHABLE && (best == UNREACHABLE || after + 1 < best)) {
            best = after + 1;
        }
    }
    return best;
}

bool PathFinderDistances::IsInside(Vector2Int cell) const {
    return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height;
}

}  // namespace OrcaWorks::TrailKnot::Grids
