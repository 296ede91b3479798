// Searches a level's tap orders for a win, on a model of the rules that settles each walk before the next tap.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/RouteGrid.h"
#include "content/LevelFile.h"
#include "platform/math/Vector2.h"
#include "solver/SolverState.h"

namespace OrcaWorks::TrailKnot::Solver {

struct SolverTap {
    Platform::Vector2Int cell;
    bool intoGroup = false;       // the character walks straight into the current target group
    bool completesGroup = false;  // and hands out that group's last slot (a waiting one may do it in its wake)
};

struct SolverResult {
    enum class Outcome {
        Won,         // `taps` win the level in the model
        NoSolution,  // every reachable position was examined and none wins
        GaveUp,      // the state budget ran out first: nothing is proved
    };
    Outcome outcome = Outcome::GaveUp;
    std::vector<SolverTap> taps;
    long states = 0;          // positions examined
    long deadEnds = 0;        // positions from which no tap was possible or every tap lost
    std::size_t longest = 0;  // the most taps any examined line reached
};

class LevelSolver {
public:
    using Progress = std::function<void(long states, std::size_t depth)>;
    static constexpr long DEFAULT_MAX_STATES = 4'000'000;
    static constexpr long PROGRESS_EVERY = 200'000;

    // The level must be one to be played (with target groups).
    explicit LevelSolver(const Content::LevelFile& level);

    // Depth-first over tap orders, each position examined once. `progress` is called every PROGRESS_EVERY
    // positions.
    SolverResult Solve(long maxStates = DEFAULT_MAX_STATES, const Progress& progress = {}) const;
    // The same search from `start`, with `notFirst` barred from being the first tap (a caged character stays
    // caged until a walk has ended).
    SolverResult SolveFrom(const SolverState& start, std::optional<Platform::Vector2Int> notFirst,
                           long maxStates = DEFAULT_MAX_STATES, const Progress& progress = {}) const;

    SolverState Start() const;
    // The cells whose character can be tapped now without losing at once: selectable, with a route, and with a
    // slot to walk into (a base character must walk into its group: in a waiting slot it bursts and is lost).
    std::vector<Platform::Vector2Int> Taps(const SolverState& state) const;
    // The position after tapping `cell` and letting every walk end; `tap` says where the character went. Nothing
    // when the level is lost by it (a bomb goes off, the waiting slots fill up).
    std::optional<SolverState> Apply(const SolverState& state, Platform::Vector2Int cell, SolverTap& tap) const;
    bool IsWon(const SolverState& state) const { return state.group >= static_cast<int>(level.targets.size()); }

private:
    std::size_t IndexOf(Platform::Vector2Int cell) const {
        return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(level.gridSize.y) +
               static_cast<std::size_t>(cell.y);
    }
    Grids::RouteGrid RouteGridOf(const SolverState& state) const;
    std::vector<bool> ReachesTop(const Grids::RouteGrid& grid) const;
    // The game's own route search, after a cheap test that rules most blocked starts out.
    bool HasRoute(const Grids::RouteGrid& grid, const std::vector<bool>& reachesTop, Platform::Vector2Int start) const;
    void Vacate(SolverState& state, Platform::Vector2Int cell) const;
    void FillGroups(SolverState& state) const;
    bool BombGoesOff(const SolverState& state) const;

    const Content::LevelFile& level;
    bool snakes;
    bool hasBombs = false;
    std::vector<int> bombCounts;  // by cell index: the carrier's move count, 0 where none starts
};

}  // namespace OrcaWorks::TrailKnot::Solver
