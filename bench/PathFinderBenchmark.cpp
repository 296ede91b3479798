// The shortest-route search against the exhaustive depth-first search it replaces, on open boards.
//
// On an open board the exhaustive search grows exponentially with the turn limit, so it runs only
// where one call stays under about a second in an optimised build: every size with up to 6 turns,
// and the full limit of 10 up to 16x16 (20x20 with 10 turns takes over ten seconds a call).
// Its rows carry a "speedup" counter: its time per call over the production search's on the same
// board, the production search timed right after it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "../tests/board/LiteralPathFinder.h"
#include "board/PathFinderWithMaxTurn.h"
#include "board/RouteGrid.h"

namespace {

using OrcaWorks::Platform::Vector2Int;
using OrcaWorks::TrailKnot::Grids::PathFinderWithMaxTurn;
using OrcaWorks::TrailKnot::Grids::RouteGrid;
namespace Literal = OrcaWorks::TrailKnot::Grids::Literal;

using Clock = std::chrono::steady_clock;

// An empty square board with one character in the middle of the bottom row.
struct OpenBoard {
    explicit OpenBoard(int size) : grid(size, size), start(size / 2, 0) { grid.SetWalkable(start, false); }

    RouteGrid grid;
    Vector2Int start;
};

double ProductionSecondsPerCall(const OpenBoard& board, int maxTurns) {
    constexpr auto MIN_DURATION = std::chrono::milliseconds(20);
    long calls = 0;
    const Clock::time_point begin = Clock::now();
    Clock::duration elapsed{};
    do {
        benchmark::DoNotOptimize(PathFinderWithMaxTurn::FindShortestPath(board.grid, board.start, maxTurns));
        ++calls;
        elapsed = Clock::now() - begin;
    } while (elapsed < MIN_DURATION);
    return std::chrono::duration<double>(elapsed).count() / static_cast<double>(calls);
}

void BM_FindShortestPath(benchmark::State& state) {
    const OpenBoard board(static_cast<int>(state.range(0)));
    const int maxTurns = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PathFinderWithMaxTurn::FindShortestPath(board.grid, board.start, maxTurns));
    }
}

void BM_LiteralFindShortestPath(benchmark::State& state) {
    const OpenBoard board(static_cast<int>(state.range(0)));
    const int maxTurns = static_cast<int>(state.range(1));
    const Clock::time_point begin = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Literal::FindShortestPath(board.grid, board.start, maxTurns));
    }
    const double literalSeconds =
        std::chrono::duration<double>(Clock::now() - begin).count() / static_cast<double>(state.iterations());
    state.counters["speedup"] = literalSeconds / ProductionSecondsPerCall(board, maxTurns);
}

void OpenBoardSizes(benchmark::internal::Benchmark* benchmark, bool boundedForExhaustiveSearch) {
    benchmark->ArgNames({"size", "turns"})->Unit(benchmark::kMicrosecond);
    for (const int size : {8, 12, 16, 20}) {
        for (const int turns : {0, 2, 4, 6, 10}) {
            if (boundedForExhaustiveSearch && turns == 10 && size > 16) {
                continue;
            }
            benchmark->Args({size, turns});
        }
    }
}

BENCHMARK(BM_FindShortestPath)->Apply([](benchmark::internal::Benchmark* b) { OpenBoardSizes(b, false); });
BENCHMARK(BM_LiteralFindShortestPath)->Apply([](benchmark::internal::Benchmark* b) { OpenBoardSizes(b, true); });

}  // namespace
