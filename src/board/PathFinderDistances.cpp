#include "board/PathFinderDistances.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

#include "board/PathFinderSteps.h"

namespace OrcaWorks::TrailKnot::Grids {

namespace {

using Platform::Vector2Int;

// The order in which every search tries directions; it decides which of equally short routes wins.
constexpr std::array<Vector2Int, 4> DIRECTIONS = {Vector2Int::Up(), Vector2Int::Left(), Vector2Int::Right(),
                                                  Vector2Int::Down()};
constexpr int DIRECTION_COUNT = static_cast<int>(DIRECTIONS.size());
constexpr int UNREACHABLE = std::numeric_limits<int>::max();

}  // namespace

void PathFinderDistances::Compute(const RouteGrid& grid, int maxTurns) {
    height = grid.Height();
    paddedHeight = height + 2;
    paddedCells = (grid.Width() + 2) * paddedHeight;
    turnLimit = maxTurns;

    kinds.assign(static_cast<std::size_t>(paddedCells), CellKind::Blocked);
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < height; ++y) {
            if (grid.IsWalkable({x, y})) {
                kinds[static_cast<std::size_t>(PaddedIndex({x, y}))] = y == height - 1 ? CellKind::Top : CellKind::Open;
            }
        }
    }

    // Extra turns help only up to a point: once a layer equals the one before, every later layer would
    // too, so the table ends there and larger turn counts read its last layer. That keeps a huge
    // limit as cheap as the turns the board really needs.
    layerCount = 0;
    steps.clear();
    while (layerCount <= turnLimit) {
        FillLayer(layerCount);
        if (LayerRepeatsPrevious(layerCount)) {
            break;
        }
        ++layerCount;
    }
    steps.resize(static_cast<std::size_t>(layerCount) * DIRECTION_COUNT * static_cast<std::size_t>(paddedCells));
}

void PathFinderDistances::FillLayer(int turnsLeft) {
    steps.resize(static_cast<std::size_t>(turnsLeft + 1) * DIRECTION_COUNT * static_cast<std::size_t>(paddedCells));
    std::array<int, DIRECTION_COUNT> offsets{};
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        const Vector2Int step = DIRECTIONS[static_cast<std::size_t>(direction)];
        offsets[static_cast<std::size_t>(direction)] = step.x * paddedHeight + step.y;
    }

    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        const int offset = offsets[static_cast<std::size_t>(direction)];
        int* const layer = steps.data() + StateIndex(0, direction, turnsLeft);
        const auto fill = [&](int cell) {
            const CellKind kind = kinds[static_cast<std::size_t>(cell)];
            if (kind != CellKind::Open) {
                layer[cell] = kind == CellKind::Top ? 0 : UNREACHABLE;
                return;
            }
            // Straight on keeps the turns; any other direction, reversing included, uses one.
            int best = layer[cell + offset];
            for (int turn = 0; turnsLeft > 0 && turn < DIRECTION_COUNT; ++turn) {
                if (turn != direction) {
                    const int next = cell + offsets[static_cast<std::size_t>(turn)];
                    best = std::min(best, steps[StateIndex(next, turn, turnsLeft - 1)]);
                }
            }
            layer[cell] = best == UNREACHABLE ? UNREACHABLE : best + 1;
        };
        // Sweep against the direction so that the cell straight ahead is always done first.
        if (offset > 0) {
            for (int cell = paddedCells - 1; cell >= 0; --cell) {
                fill(cell);
            }
        } else {
            for (int cell = 0; cell < paddedCells; ++cell) {
                fill(cell);
            }
        }
    }
}

bool PathFinderDistances::LayerRepeatsPrevious(int turnsLeft) const {
    if (turnsLeft == 0) {
        return false;
    }
    const auto layer = steps.begin() + static_cast<std::ptrdiff_t>(StateIndex(0, 0, turnsLeft));
    const auto previous = steps.begin() + static_cast<std::ptrdiff_t>(StateIndex(0, 0, turnsLeft - 1));
    return std::equal(previous, layer, layer);
}

std::size_t PathFinderDistances::StateIndex(int paddedIndex, int direction, int layer) const {
    return static_cast<std::size_t>(layer * DIRECTION_COUNT + direction) * static_cast<std::size_t>(paddedCells) +
           static_cast<std::size_t>(paddedIndex);
}

int PathFinderDistances::StepsAfterEntering(Vector2Int cell, int direction, int turnsLeft) const {
    return steps[StateIndex(PaddedIndex(cell), direction, std::min(turnsLeft, layerCount - 1))];
}

bool PathFinderDistances::HasRoute(Vector2Int start) const { return StepsFromStart(start) != UNREACHABLE; }

std::optional<std::vector<Vector2Int>> PathFinderDistances::ShortestRoute(Vector2Int start) const {
    const int total = StepsFromStart(start);
    if (total == UNREACHABLE) {
        return std::nullopt;
    }
    std::vector<Vector2Int> route{start};
    route.reserve(static_cast<std::size_t>(total) + 1);
    int turnsLeft = turnLimit;
    for (int remaining = total; remaining > 0; --remaining) {
        const Vector2Int current = route.back();
        int direction = 0;
        int nextTurnsLeft = 0;
        // Take the first direction from which the shortest length is still reachable; one exists
        // because `remaining` is the true distance of the current state.
        for (; direction < DIRECTION_COUNT; ++direction) {
            const Vector2Int next = current + DIRECTIONS[static_cast<std::size_t>(direction)];
            nextTurnsLeft = turnsLeft - (PathFinderSteps::HasTurned(route, current, next) ? 1 : 0);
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

int PathFinderDistances::StepsFromStart(Vector2Int start) const {
    if (turnLimit < 0) {
        return UNREACHABLE;
    }
    if (start.y == height - 1) {
        return 0;
    }
    // The first step never turns, so every allowed turn is still left after it.
    int best = UNREACHABLE;
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        best = std::min(
            best, StepsAfterEntering(start + DIRECTIONS[static_cast<std::size_t>(direction)], direction, turnLimit));
    }
    return best == UNREACHABLE ? UNREACHABLE : best + 1;
}

}  // namespace OrcaWorks::TrailKnot::Grids
