/*
 * Checks RouteAvailability::Compute, which takes a list of start cells and a turn limit and flags
 * the starts that have a way out. Three tests use drawn boards whose answers can be read off the
 * picture; the last one sweeps seeded random boards and holds both Compute and
 * PathFinderWithMaxTurn to an exhaustive search. Cells are (x, y) with y growing upwards, so the
 * last drawn row is y = 0, and a route is out once it is on the top row.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "LiteralPathFinder.h"
#include "RouteGridFixtures.h"
#include "board/OrcaConstants.h"
#include "board/PathFinderWithMaxTurn.h"
#include "board/RouteAvailability.h"

namespace OrcaWorks::TrailKnot::Grids {
namespace {

using Fixtures::AllCells;
using Fixtures::GridFromRows;
using Platform::Vector2Int;

TEST(RouteAvailabilityTest, FlagsFollowStartOrderIncludingRepeats) {
    const RouteGrid grid = GridFromRows({
        "C..",
        "C#.",
        "C#C",
    });
    // (2, 0) climbs the open right column and (0, 2) already stands on the top row; (0, 0) and (0,
    // 1) have no walkable neighbour. The repeated (2, 0) must get a flag of its own, in its place.
    const std::vector<Vector2Int> starts = {{2, 0}, {0, 0}, {0, 2}, {2, 0}, {0, 1}};
    EXPECT_EQ(RouteAvailability::Compute(grid, starts, OrcaConstants::MAX_TURN_COUNT),
              (std::vector<bool>{true, false, true, true, false}));
    EXPECT_TRUE(RouteAvailability::Compute(grid, {}, OrcaConstants::MAX_TURN_COUNT).empty());
}

TEST(RouteAvailabilityTest, DepartureOpensTheWayForTheCharacterBelow) {
    // A column of characters: only the top one can leave until it has gone.
    RouteGrid grid = GridFromRows({"C", "C", "C"});
    const std::vector<Vector2Int> column = {{0, 0}, {0, 1}, {0, 2}};
    EXPECT_EQ(RouteAvailability::Compute(grid, column, OrcaConstants::MAX_TURN_COUNT),
              (std::vector<bool>{false, false, true}));
    grid.SetWalkable({0, 2}, true);
    // Only the top cell was freed: (0, 1) can now step up, while (0, 0) is still shut in by the
    // character at (0, 1).
    EXPECT_EQ(RouteAvailability::Compute(grid, {{0, 0}, {0, 1}}, OrcaConstants::MAX_TURN_COUNT),
              (std::vector<bool>{false, true}));
}

TEST(RouteAvailabilityTest, TurnLimitAppliesToEveryStart) {
    // The right character goes straight up; the left one needs two turns.
    const RouteGrid grid = GridFromRows({
        "#..",
        "...",
        "C#C",
    });
    const std::vector<Vector2Int> starts = {{0, 0}, {2, 0}};
    // The left route goes up to (0, 1), right to (1, 1) and up to (1, 2), so it opens at limit 2.
    // A limit of -1 refuses even a route without turns.
    const std::vector<std::pair<int, std::vector<bool>>> cases = {
        {-1, {false, false}}, {0, {false, true}}, {1, {false, true}}, {2, {true, true}}};
    for (const auto& [maxTurns, flags] : cases) {
        EXPECT_EQ(RouteAvailability::Compute(grid, starts, maxTurns), flags) << "max turns " << maxTurns;
    }
}

class RouteAvailabilityRandomBoardTest : public ::testing::TestWithParam<Fixtures::RandomSweep> {};

TEST_P(RouteAvailabilityRandomBoardTest, AgreesWithFindAnyPathForEveryStart) {
    Fixtures::ForEachBoard(GetParam(), [](const RouteGrid& grid, int maxTurns) {
        // Walkable cells are asked about as well as blocked ones, so the searches must agree on
        // starts where no character stands.
        const std::vector<Vector2Int> starts = AllCells(grid);
        const std::vector<bool> flags = RouteAvailability::Compute(grid, starts, maxTurns);
        ASSERT_EQ(flags.size(), starts.size());
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const bool expected = Literal::FindAnyPath(grid, starts[i], maxTurns);
            ASSERT_EQ(flags[i], expected)
                << "start (" << starts[i].x << ',' << starts[i].y << "), max turns " << maxTurns << "\n"
                << Fixtures::Picture(grid);
            ASSERT_EQ(PathFinderWithMaxTurn::FindAnyPath(grid, starts[i], maxTurns), expected);
        }
    });
}

// The first sweep takes 36 shapes, these 9 percentages and 3 boards each: 972 boards, each tried
// at the 11 limits from 0 to 10.
const std::vector<int> ALL_DENSITIES = {0, 10, 25, 35, 45, 55, 70, 85, 95};

// The exhaustive search is slowest on large boards a quarter to a half full, where it must rule out
// many long winding routes (one 14x14 board took minutes at ten turns); those get small limits.
INSTANTIATE_TEST_SUITE_P(Sweeps, RouteAvailabilityRandomBoardTest,
                         ::testing::Values(Fixtures::RandomSweep{1, 6, 1, 6, ALL_DENSITIES, 10, 3},
                                           Fixtures::RandomSweep{7, 9, 8, 9, ALL_DENSITIES, 10, 1},
                                           Fixtures::RandomSweep{12, 14, 12, 14, {0, 10, 55, 70, 85, 95}, 10, 1},
                                           Fixtures::RandomSweep{12, 14, 12, 14, {25, 35, 45}, 3, 1}));

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Grids
