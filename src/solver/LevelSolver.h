// Searches a level's taps and their moments for a win, on a model of the rules and their timings in frames of
// the game's fixed step, at a player's pace: taps at least the pace's gap apart, walks overlapping.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "board/RouteGrid.h"
#include "content/LevelFile.h"
#include "platform/math/Vector2.h"
#include "solver/PositionKeys.h"
#include "solver/ProgressReport.h"
#include "solver/SolverPace.h"
#include "solver/SolverState.h"
#include "solver/WalkTimes.h"

namespace OrcaWorks::TrailKnot::Solver {

struct SolverTap {
    Platform::Vector2Int cell;
    int frame = 0;                // when, in frames since the level became ready
    bool intoGroup = false;       // the character walks straight into the group in front
    bool completesGroup = false;  // and hands out that group's last slot

    double Seconds() const { return SolverPace::Seconds(frame); }
};

struct SolverResult {
    enum class Outcome {
        Won,         // `taps` win the level in the model
        NoSolution,  // every reachable position at the pace was examined and none wins
        GaveUp,      // the state budget ran out first: nothing is proved
    };
    Outcome outcome = Outcome::GaveUp;
    std::vector<SolverTap> taps;
    long states = 0;          // positions examined
    long deadEnds = 0;        // positions from which nothing was possible or everything lost
    std::size_t longest = 0;  // the most taps any examined line reached
};

class LevelSolver {
public:
    using Progress = ProgressReport::Progress;
    static constexpr long DEFAULT_MAX_STATES = 4'000'000;
    // The most positions each quick search (see SolveFrom) examines before the next one takes over.
    static constexpr long QUICK_SEARCH_STATES = 100'000;

    // The level must be one to be played (with target groups).
    explicit LevelSolver(const Content::LevelFile& level, SolverPace pace = {});

    // Depth first over the taps and their moments, each position examined once. From a position the player taps
    // any character the game lets go, as soon as the pace allows, or waits for the next thing to happen (a walk
    // ends, a group is ready, a character has popped in, a pipe opens, the pace allows the next tap). `progress`
    // is called about once every ProgressReport::INTERVAL while the search runs.
    SolverResult Solve(long maxStates = DEFAULT_MAX_STATES, const Progress& progress = {}) const;
    // The same search from `start`, with `notNext` barred from being the next tap (a caged character stays caged
    // until a walk has ended).
    SolverResult SolveFrom(const SolverState& start, std::optional<Platform::Vector2Int> notNext,
                           long maxStates = DEFAULT_MAX_STATES, const Progress& progress = {}) const;
    // The same, reporting through `report`, which counts on from the positions of the searches it saw before.
    SolverResult SolveFrom(const SolverState& start, std::optional<Platform::Vector2Int> notNext, long maxStates,
                           ProgressReport& report) const;

    SolverState Start() const;
    // The cells whose character can be tapped now: selectable, with a route, with a waiting slot free (the game
    // asks for one even for a walk into the group) and, for a base character, going into its group (in a waiting
    // slot it bursts and is lost to its group). Empty until the pace allows a tap.
    std::vector<Platform::Vector2Int> Taps(const SolverState& state) const;
    // The position just after tapping `cell` now; `tap` says where the character went. Nothing when the level is
    // lost by it.
    std::optional<SolverState> Apply(const SolverState& state, Platform::Vector2Int cell, SolverTap& tap) const;
    // The position at the next moment anything changes; nothing when the level is lost before or by then, or
    // when nothing is left to happen.
    std::optional<SolverState> Wait(const SolverState& state) const;
    // The position at `frame` (not before `state.now`); nothing when the level is lost by then.
    std::optional<SolverState> AdvanceTo(const SolverState& state, int frame) const;
    // The position after `taps`, each at its frame; nothing when one of them cannot be made or the level is lost.
    std::optional<SolverState> Replay(const std::vector<SolverTap>& taps) const;
    bool IsWon(const SolverState& state) const { return state.won; }
    const SolverPace& Pace() const { return pace; }

private:
    std::size_t IndexOf(Platform::Vector2Int cell) const {
        return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(level.gridSize.y) +
               static_cast<std::size_t>(cell.y);
    }
    struct Scratch;
    struct Move {
        Platform::Vector2Int cell;
        std::vector<Platform::Vector2Int> route;  // the game's shortest route for it
    };
    Grids::RouteGrid RouteGridOf(const SolverState& state) const;
    // Taps(state) with their routes, all read from one table of the board's distances to the top row.
    std::vector<Move> MovesOf(const SolverState& state, Scratch& scratch) const;
    std::optional<SolverState> ApplyMove(const SolverState& state, const Move& move, SolverTap& tap,
                                         Scratch& scratch) const;
    bool IsPoppingIn(const SolverState& state, Platform::Vector2Int cell) const;
    int FirstFreeWaitingSlot(const SolverState& state) const;
    void Vacate(SolverState& state, Platform::Vector2Int cell) const;
    // Runs what happens in frame `frame`; false when the level is lost in it.
    bool RunFrame(SolverState& state, int frame) const;
    bool EndWalk(SolverState& state, const SolverWalk& walk) const;
    bool BombGoesOff(const SolverState& state) const;
    bool FailCheckLoses(const SolverState& state) const;
    void SendWaitingOn(SolverState& state, int frame) const;
    void BeginWalk(SolverState& state, SolverWalk walk) const;
    int NextEvent(const SolverState& state) const;
    enum class SearchMode {
        Settled,  // taps once every walk has ended and the group in front is ready; timings count as one
        Eager,    // waits only where nothing can be tapped; positions that differ only in timings count as one
        Coarse,   // waits anywhere; positions that differ only in timings count as one
        Exact,    // waits anywhere; every position on its own
    };
    SolverResult Search(const SolverState& start, std::optional<Platform::Vector2Int> notNext, SearchMode mode,
                        long maxStates, ProgressReport& report, Scratch& scratch) const;

    const Content::LevelFile& level;
    SolverPace pace;
    int gapFrames;
    WalkTimes walkTimes;
    PositionKeys keys;
    bool snakes;
    bool hasBombs = false;
    std::vector<int> bombCounts;  // by cell index: the carrier's move count, 0 where none starts
};

}  // namespace OrcaWorks::TrailKnot::Solver
