/*
 * Finds a winning order of taps by depth-first search over copies of SolverState. Taps lists the
 * moves worth trying from a position, using a route grid rebuilt from it; Apply plays one on a
 * copy by emptying the cell, placing the character, moving the groups on and testing for a loss.
 * SolveFrom drives the two from its own stack and drops positions whose key it has met before.
 * What the solver itself holds is fixed after construction, so the search keeps its state in
 * locals.
 */
#include "solver/LevelSolver.h"

#include <algorithm>
#include <unordered_set>

#include "board/OrcaConstants.h"
#include "board/PathFinderWithMaxTurn.h"
#include "board/RouteGrid.h"

namespace OrcaWorks::TrailKnot::Solver {

using Content::LevelFile;
using LevelElements::LevelElementType;
using Platform::Vector2Int;

namespace {
// The order the board hands a vacated cell's neighbours their turn: up, left, right, down.
constexpr Vector2Int NEIGHBOURS[] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};

struct Frame {
    SolverState state;
    std::vector<Vector2Int> taps;  // still to try from `state`, last first
    SolverTap made;                // the tap that led here
};
}  // namespace

// Keeps a reference to `file`, so the level must outlive the solver. Bomb counts are indexed by
// starting cell, which still finds them after Vacate has cleared the cover.
LevelSolver::LevelSolver(const LevelFile& file)
    : level(file), snakes(file.characterKind == LevelFile::CharacterKind::Snake), bombCounts(file.cells.size(), 0) {
    for (std::size_t i = 0; i < file.cells.size(); ++i) {
        if (file.cells[i].element != LevelElementType::Bomb) continue;
        bombCounts[i] = file.cells[i].bombTurnCount;
        // Without a bomb the move counter stays 0, so positions that differ just in how many walks
        // led to them share one key and are searched once.
        hasBombs = true;
    }
}

SolverState LevelSolver::Start() const {
    SolverState state;
    state.types.assign(level.cells.size(), SolverState::EMPTY);
    state.covers.assign(level.cells.size(), SolverState::NONE);
    for (std::size_t i = 0; i < level.cells.size(); ++i) {
        const LevelFile::Cell& cell = level.cells[i];
        if (!cell.characterType) continue;
        state.types[i] = static_cast<std::int8_t>(*cell.characterType);
        switch (cell.element) {
            case LevelElementType::Ice: state.covers[i] = SolverState::ICE; break;
            case LevelElementType::Barrel: state.covers[i] = SolverState::BARREL; break;
            case LevelElementType::Bomb: state.covers[i] = SolverState::BOMB; break;
            default: break;
        }
    }
    state.released.assign(level.pipes.size(), 0);
    return state;
}

Grids::RouteGrid LevelSolver::RouteGridOf(const SolverState& state) const {
    Grids::RouteGrid grid(level.gridSize.x, level.gridSize.y);
    for (int x = 0; x < level.gridSize.x; ++x)
        for (int y = 0; y < level.gridSize.y; ++y) {
            const std::size_t i = IndexOf({x, y});
            // An occupied cell blocks routes, and that includes the cell of the character about to
            // walk; this is why HasRoute looks at the start's neighbours.
            grid.SetWalkable({x, y}, level.cells[i].walkable && state.types[i] == SolverState::EMPTY);
        }
    // A pipe's cell opens once its queue is out.
    for (std::size_t p = 0; p < level.pipes.size(); ++p)
        if (state.released[p] == level.pipes[p].queue.size() && state.types[IndexOf(level.pipes[p].cell)] < 0)
            grid.SetWalkable(level.pipes[p].cell, true);
    return grid;
}

std::vector<bool> LevelSolver::ReachesTop(const Grids::RouteGrid& grid) const {
    // Cells joined to the top row by walkable cells, turns aside: a start none of whose neighbours is among
    // them has no route at all, and the exact search (which counts turns) is spared.
    std::vector<bool> reached(static_cast<std::size_t>(grid.CellCount()), false);
    std::vector<Vector2Int> open;
    for (int x = 0; x < grid.Width(); ++x)
        if (grid.IsWalkable({x, grid.Height() - 1})) {
            reached[IndexOf({x, grid.Height() - 1})] = true;
            open.push_back({x, grid.Height() - 1});
        }
    while (!open.empty()) {
        const Vector2Int cell = open.back();
        open.pop_back();
        for (const Vector2Int step : NEIGHBOURS) {
            const Vector2Int next = cell + step;
            // `next` may lie off the board, so the walkable test has to come before it is used as
            // an index.
            if (!grid.IsWalkable(next) || reached[IndexOf(next)]) continue;
            reached[IndexOf(next)] = true;
            open.push_back(next);
        }
    }
    return reached;
}

bool LevelSolver::HasRoute(const Grids::RouteGrid& grid, const std::vector<bool>& reachesTop, Vector2Int start) const {
    if (start.y == level.gridSize.y - 1) return true;
    bool near = false;
    for (const Vector2Int step : NEIGHBOURS) {
        const Vector2Int next = start + step;
        near = near || (grid.IsInside(next) && reachesTop[IndexOf(next)]);
    }
    // `near` ignores turns, so it can rule a start out but not in; the path search still has to
    // confirm a route within MAX_TURN_COUNT.
    return near && Grids::PathFinderWithMaxTurn::FindAnyPath(grid, start, OrcaConstants::MAX_TURN_COUNT);
}

std::vector<Vector2Int> LevelSolver::Taps(const SolverState& state) const {
    std::vector<Vector2Int> into, waiting;
    // A won position has no current group: reading `targets` at `state.group` would run past its
    // end.
    if (IsWon(state)) return into;
    const int groupType = level.targets[static_cast<std::size_t>(state.group)];
    const bool waitingFree = snakes && state.waiting.size() < static_cast<std::size_t>(level.slots.waiting);
    const Grids::RouteGrid grid = RouteGridOf(state);
    const std::vector<bool> reachesTop = ReachesTop(grid);
    for (int x = 0; x < level.gridSize.x; ++x)
        for (int y = 0; y < level.gridSize.y; ++y) {
            const std::size_t i = IndexOf({x, y});
            const std::int8_t type = state.types[i];
            if (type < 0) continue;
            if (state.covers[i] != SolverState::NONE && state.covers[i] != SolverState::BOMB) continue;
            const bool intoGroup = type == groupType;
            if (!intoGroup && !waitingFree) continue;
            if (!HasRoute(grid, reachesTop, {x, y})) continue;
            (intoGroup ? into : waiting).push_back({x, y});
        }
    // Straight into the group first: a waiting slot is spent only when nothing better is left.
    into.insert(into.end(), waiting.begin(), waiting.end());
    return into;
}

// Empties the cell, then lets its neighbours react in NEIGHBOURS order. That order decides between
// two pipes aimed at the same cell: one above it goes before one to its left, which then finds the
// cell taken.
void LevelSolver::Vacate(SolverState& state, Vector2Int cell) const {
    const std::size_t vacated = IndexOf(cell);
    state.types[vacated] = SolverState::EMPTY;
    state.covers[vacated] = SolverState::NONE;
    for (const Vector2Int step : NEIGHBOURS) {
        const Vector2Int next = cell + step;
        if (!level.Contains(next)) continue;
        std::uint8_t& cover = state.covers[IndexOf(next)];
        if (state.types[IndexOf(next)] >= 0) {
            if (cover == SolverState::ICE)
                cover = SolverState::CRACKED_ICE;
            else if (cover == SolverState::CRACKED_ICE || cover == SolverState::BARREL)
                cover = SolverState::NONE;
        }
        // A pipe on the neighbour aimed at the vacated cell fills it; a second one aimed there waits its turn.
        for (std::size_t p = 0; p < level.pipes.size(); ++p) {
            const LevelFile::Pipe& pipe = level.pipes[p];
            if (pipe.cell != next || pipe.SpawnCell() != cell || state.released[p] == pipe.queue.size()) continue;
            if (state.types[vacated] >= 0) continue;
            // The count doubles as the index of the next in the queue: with 0 released from {4,
            // 2}, type 4 is placed and the count becomes 1.
            state.types[vacated] = static_cast<std::int8_t>(pipe.queue[state.released[p]++]);
        }
    }
}

// Moves on from a full group, and repeats while waiting snakes fill the next one too. With 3
// slots, targets 0, 1, 2 and waiting {1, 1, 1, 2}, filling group 0 lets the three 1s complete
// group 1 and then the 2 walk in, leaving group 2 with one slot taken.
void LevelSolver::FillGroups(SolverState& state) const {
    const int slots = level.slots.targetSlots;
    while (state.groupFill == slots) {
        ++state.group;
        state.groupFill = 0;
        // Must come before `targets` is read below, which has no entry after the last group.
        if (IsWon(state)) return;
        if (!snakes) continue;
        // Waiting snakes of the new group's type walk into it in slot order; each walk counts for bombs.
        const int type = level.targets[static_cast<std::size_t>(state.group)];
        for (auto it = state.waiting.begin(); it != state.waiting.end() && state.groupFill < slots;) {
            if (*it != type) {
                ++it;
                continue;
            }
            it = state.waiting.erase(it);
            ++state.groupFill;
            if (hasBombs) ++state.moves;
        }
    }
}

bool LevelSolver::BombGoesOff(const SolverState& state) const {
    // A carrier's count drops with every walk but its own; it goes off once the count reaches 0. A base carrier
    // takes its bomb along when it bursts; a snake carries it on into its slot, where it keeps counting.
    for (std::size_t i = 0; i < state.covers.size(); ++i) {
        // `i` is the cell where the bomb started. Characters do not change cells on the board, so
        // a cover other than BOMB means the carrier has left, even if a pipe has refilled the
        // cell.
        if (bombCounts[i] == 0) continue;
        const bool onBoard = state.covers[i] == SolverState::BOMB;
        if (!onBoard && !snakes) continue;
        // With a count of 3, a bomb still on the board goes off at `moves` 3, but one carried away
        // at 4, because its carrier's own walk is among the moves.
        if (state.moves - (onBoard ? 0 : 1) >= bombCounts[i]) return true;
    }
    return false;
}

// Expects an occupied cell and a position not yet won. `tap` is filled in even when nothing is
// returned.
std::optional<SolverState> LevelSolver::Apply(const SolverState& from, Vector2Int cell, SolverTap& tap) const {
    SolverState state = from;
    // Read before Vacate, which empties the cell and may let a pipe put another type there.
    const int type = state.types[IndexOf(cell)];  // NOLINT(bugprone-signed-char-misuse): a number, EMPTY is -1
    tap = {cell, false, false};
    Vacate(state, cell);
    if (hasBombs) ++state.moves;
    const int groupType = level.targets[static_cast<std::size_t>(state.group)];
    if (type == groupType && state.groupFill < level.slots.targetSlots) {
        tap.intoGroup = true;
        ++state.groupFill;
        tap.completesGroup = state.groupFill == level.slots.targetSlots;
    } else {
        if (!snakes) return std::nullopt;  // burst in a waiting slot: its group can never fill
        // Sorted insertion makes the key independent of arrival order: 2 joining {1, 3} gives {1,
        // 2, 3}, as would 3 joining {1, 2}.
        state.waiting.insert(std::upper_bound(state.waiting.begin(), state.waiting.end(), type),
                             static_cast<std::int8_t>(type));
    }
    const int groupBefore = state.group;
    FillGroups(state);
    if (state.group != groupBefore) tap.completesGroup = true;
    // Tested after FillGroups so that walks out of the waiting slots count, and ahead of the win
    // test, so a final walk that runs a bomb out still loses.
    if (BombGoesOff(state)) return std::nullopt;
    // Taking the last waiting slot already loses: with 5 slots, at most 4 may stay occupied.
    if (!IsWon(state) && state.waiting.size() >= static_cast<std::size_t>(level.slots.waiting)) return std::nullopt;
    return state;
}

SolverResult LevelSolver::Solve(long maxStates, const Progress& progress) const {
    return SolveFrom(Start(), std::nullopt, maxStates, progress);
}

SolverResult LevelSolver::SolveFrom(const SolverState& start, std::optional<Vector2Int> notFirst, long maxStates,
                                    const Progress& progress) const {
    SolverResult result;
    std::unordered_set<std::string> seen;
    std::vector<Frame> stack;
    // Taps must read `state` before it is moved into the frame. The list is reversed because the
    // loop takes taps from the back, so those leading into the group are tried first.
    const auto push = [&](SolverState state, SolverTap made) {
        std::vector<Vector2Int> taps = Taps(state);
        std::reverse(taps.begin(), taps.end());
        if (taps.empty() && !IsWon(state)) ++result.deadEnds;
        stack.push_back({std::move(state), std::move(taps), made});
        result.longest = std::max(result.longest, stack.size() - 1);
    };
    push(start, {});
    if (notFirst) std::erase(stack.back().taps, *notFirst);
    seen.insert(stack.back().state.Key());
    result.states = 1;
    while (!stack.empty()) {
        Frame& top = stack.back();
        // Has to precede the empty test: a won position has no taps either and would be popped as
        // exhausted.
        if (IsWon(top.state)) {
            result.outcome = SolverResult::Outcome::Won;
            for (std::size_t i = 1; i < stack.size(); ++i) result.taps.push_back(stack[i].made);
            return result;
        }
        if (top.taps.empty()) {
            stack.pop_back();
            continue;
        }
        const Vector2Int cell = top.taps.back();
        top.taps.pop_back();
        SolverTap made;
        std::optional<SolverState> next = Apply(top.state, cell, made);
        if (!next) {
            ++result.deadEnds;
            continue;
        }
        // Another order of taps led to this position before, and that visit covers whatever
        // follows from it.
        if (!seen.insert(next->Key()).second) continue;
        // The count passes the limit before the search stops: with `maxStates` 1, the first new
        // position after the start makes it 2.
        if (++result.states > maxStates) {
            result.outcome = SolverResult::Outcome::GaveUp;
            return result;
        }
        if (progress && result.states % PROGRESS_EVERY == 0) progress(result.states, stack.size());
        push(std::move(*next), made);
    }
    result.outcome = SolverResult::Outcome::NoSolution;
    return result;
}

}  // namespace OrcaWorks::TrailKnot::Solver
