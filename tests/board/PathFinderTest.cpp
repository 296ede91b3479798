/*
 * Checks the route searches in three layers: the small step rules, hand-drawn boards with known
 * routes, and random boards compared with the exhaustive search. A route runs from a start cell to
 * the top row, which is the last y, and is compared cell by cell, so the choice among equally
 * short routes is tested as well. In the drawn boards the first string is the top row, a dot is
 * walkable, and both # and C are blocked. The searches with and without a turn limit share many of
 * the cases.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "LiteralPathFinder.h"
#include "RouteGridFixtures.h"
#include "board/OrcaConstants.h"
#include "board/PathFinderDistances.h"
#include "board/PathFinderWithMaxTurn.h"
#include "board/PathFinderWithoutMaxTurn.h"

namespace OrcaWorks::TrailKnot::Grids {
namespace {

using Fixtures::AllCells;
using Fixtures::GridFromRows;
using Fixtures::Picture;
using Platform::Vector2Int;
using Route = std::vector<Vector2Int>;

// ---- Step tests ----

struct TurnCase {
    Route path;
    // The cell about to be entered; the step towards it starts at the last cell of the path.
    Vector2Int neighbor;
    bool turned;
};

TEST(PathFinderStepsTest, HasTurnedComparesIncomingAndOutgoingSteps) {
    const std::vector<TurnCase> cases = {
        {{}, {0, 1}, false},                        // no route yet
        {{{0, 0}}, {1, 0}, false},                  // the first step never turns
        {{{0, 0}, {0, 1}}, {0, 2}, false},          // straight on
        {{{0, 0}, {0, 1}}, {1, 1}, true},           // up, then right
        {{{0, 0}, {0, 1}}, {-1, 1}, true},          // up, then left
        {{{1, 1}, {0, 1}}, {0, 0}, true},           // left, then down
        {{{0, 0}, {0, 1}}, {0, 0}, true},           // reversing counts as a change of direction
        {{{5, 5}, {0, 0}, {1, 0}}, {2, 0}, false},  // only the last two cells matter
    };
    for (const TurnCase& c : cases) {
        // The current cell is the end of the path, as it is during a search. An empty path has no
        // end, so the origin stands in for it.
        const Vector2Int current = c.path.empty() ? Vector2Int{0, 0} : c.path.back();
        // The last case shows the rule: the step in is (0, 0) to (1, 0), the step out (1, 0) to
        // (2, 0), both one to the right, so no turn. The jump from (5, 5) is not looked at.
        EXPECT_EQ(PathFinderWithMaxTurn::HasTurned(c.path, current, c.neighbor), c.turned)
            << "path of " << c.path.size() << " cells, neighbour (" << c.neighbor.x << ',' << c.neighbor.y << ')';
        EXPECT_EQ(PathFinderWithoutMaxTurn::HasTurned(c.path, current, c.neighbor), c.turned);
    }
}

TEST(PathFinderStepsTest, IsDiagonalNeighborOnlyForCornerContact) {
    const Vector2Int center{3, 3};
    // The four cells that differ by exactly one in both x and y.
    for (const Vector2Int corner : {Vector2Int{2, 2}, Vector2Int{4, 2}, Vector2Int{2, 4}, Vector2Int{4, 4}}) {
        EXPECT_TRUE(PathFinderWithMaxTurn::IsDiagonalNeighbor(center, corner));
        EXPECT_TRUE(PathFinderWithoutMaxTurn::IsDiagonalNeighbor(center, corner));
    }
    // Two side neighbours, the cell itself, a cell two steps off along the diagonal, and one that
    // differs by two in x and one in y. Equal distances alone do not make a corner neighbour.
    for (const Vector2Int other :
         {Vector2Int{3, 4}, Vector2Int{2, 3}, Vector2Int{3, 3}, Vector2Int{5, 5}, Vector2Int{1, 4}}) {
        EXPECT_FALSE(PathFinderWithMaxTurn::IsDiagonalNeighbor(center, other));
    }
}

// ---- Named cases ----

TEST(PathFinderWithMaxTurnTest, TopRowStartHasOneCellRouteWhateverItsNeighbours) {
    // The start holds a character and is boxed in; it leaves from where it stands.
    const RouteGrid grid = GridFromRows({
        "#C#",
        "###",
    });
    // A route of one cell has no steps and so no turns, which is why even a limit of 0 allows it.
    for (const int maxTurns : {0, OrcaConstants::MAX_TURN_COUNT}) {
        EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(grid, {1, 1}, maxTurns), (Route{{1, 1}}));
        EXPECT_TRUE(PathFinderWithMaxTurn::FindAnyPath(grid, {1, 1}, maxTurns));
    }
    EXPECT_EQ(PathFinderWithoutMaxTurn::FindShortestPath(grid, {1, 1}), (Route{{1, 1}}));
}

TEST(PathFinderWithMaxTurnTest, NegativeLimitAllowsNoRouteEvenFromTheTopRow) {
    const RouteGrid grid = GridFromRows({
        "...",
        "...",
    });
    // One start is already in the top row and one is below it. Both fail, since even a straight
    // route has 0 turns and 0 is more than -1.
    for (const Vector2Int start : {Vector2Int{1, 1}, Vector2Int{1, 0}}) {
        EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(grid, start, -1), std::nullopt);
        EXPECT_FALSE(PathFinderWithMaxTurn::FindAnyPath(grid, start, -1));
    }
}

TEST(PathFinderWithMaxTurnTest, OneRowBoardRoutesAreTheirOwnCell) {
    const RouteGrid grid = GridFromRows({"C.#CC"});
    // The starts include the blocked cells. Row 0 is also the top row here, and a start is not
    // required to be walkable.
    for (const Vector2Int start : AllCells(grid)) {
        EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(grid, start, OrcaConstants::MAX_TURN_COUNT), Route{start});
    }
}

struct ExpectedRoute {
    const char* name;
    RouteGrid grid;
    Vector2Int start;
    int maxTurns;
    // Left empty when no route is expected; the any-route search must then say no.
    std::optional<Route> route;
};

// To the right a zigzag of 6 cells and 3 turns, to the left 7 cells with 1 turn.
RouteGrid LongAndShortWays() {
    // The start is C at (3, 0). Going right means right, up, right, up, up, with 3 turns; going
    // left means three steps left and three up, with 1 turn. A limit of 3 gives the short way, 2
    // or 1 the long one, and 0 neither.
    return GridFromRows({
        ".####.#",
        ".####.#",
        ".###..#",
        "...C.##",
    });
}

TEST(PathFinderWithMaxTurnTest, ReturnsTheFirstOfTheShortestRoutesInDirectionOrder) {
    const std::vector<ExpectedRoute> cases = {
        {"left before right",
         GridFromRows({
             ".....",
             "..#..",
             "..C..",
         }),
         {2, 0},
         OrcaConstants::MAX_TURN_COUNT,
         Route{{2, 0}, {1, 0}, {1, 1}, {1, 2}}},
        {"straight up on an open board",
         GridFromRows({
             "...",
             "...",
             ".C.",
         }),
         {1, 0},
         0,
         Route{{1, 0}, {1, 1}, {1, 2}}},
        // Up-left-up and left-up-up are equally short; up comes first unless its extra turn is too many.
        {"up before left with two turns allowed",
         GridFromRows({
             ".#.",
             "...",
             ".C.",
         }),
         {1, 0},
         2,
         Route{{1, 0}, {1, 1}, {0, 1}, {0, 2}}},
        {"left when up would need a second turn",
         GridFromRows({
             ".#.",
             "...",
             ".C.",
         }),
         {1, 0},
         1,
         Route{{1, 0}, {0, 0}, {0, 1}, {0, 2}}},
        {"shortest route when its turns are allowed",
         LongAndShortWays(),
         {3, 0},
         3,
         Route{{3, 0}, {4, 0}, {4, 1}, {5, 1}, {5, 2}, {5, 3}}},
        {"longer route when the short one turns too often",
         LongAndShortWays(),
         {3, 0},
         2,
         Route{{3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {"no route when every one turns too often", LongAndShortWays(), {3, 0}, 0, std::nullopt},
    };
    for (const ExpectedRoute& c : cases) {
        EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(c.grid, c.start, c.maxTurns), c.route) << c.name;
        // The any-route search returns no path, so its answer is compared with whether the
        // shortest search should find one.
        EXPECT_EQ(PathFinderWithMaxTurn::FindAnyPath(c.grid, c.start, c.maxTurns), c.route.has_value()) << c.name;
    }
}

TEST(PathFinderWithMaxTurnTest, RouteMayWindDownAndSidewaysBeforeGoingUp) {
    const RouteGrid grid = GridFromRows({
        ".###",
        ".#C#",
        ".#.#",
        "...#",
        "####",
    });
    // Two steps down, two left and three up: 8 cells with 2 turns, so a limit of 1 must leave no
    // route at all.
    const Route winding{{2, 3}, {2, 2}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
    EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(grid, {2, 3}, 2), winding);
    EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(grid, {2, 3}, 1), std::nullopt);
    EXPECT_FALSE(PathFinderWithMaxTurn::FindAnyPath(grid, {2, 3}, 1));
}

TEST(PathFinderWithMaxTurnTest, CharacterCellsAreNeverPartOfARoute) {
    // The direct ways up are full of characters; the only route runs round them.
    const RouteGrid grid = GridFromRows({
        "CC.",
        "CC.",
        ".C.",
        "C..",
    });
    // Two steps right and three up, with one turn at (2, 0). The start itself is a character cell,
    // which does not keep it from being the first cell of the route.
    EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(grid, {0, 0}, OrcaConstants::MAX_TURN_COUNT),
              (Route{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}));
    // The empty cell (0, 1) is walled in by characters and the board's edge below the start.
    EXPECT_FALSE(PathFinderWithMaxTurn::FindAnyPath(grid, {0, 1}, OrcaConstants::MAX_TURN_COUNT));
}

// A staircase corridor 7 cells high: starting to the right it changes direction 11 times, starting
// upwards 10 times.
Route Staircase(bool firstStepRight) {
    Route route{{0, 0}};
    bool right = firstStepRight;
    // Stops on reaching y = 6, the top row of the corridor grid. Starting right takes 12 steps and
    // ends at (6, 6); starting up takes 11 and ends at (5, 6). Every step after the first is a
    // turn, hence 11 and 10.
    while (route.back().y < 6) {
        route.push_back(route.back() + (right ? Vector2Int::Right() : Vector2Int::Up()));
        right = !right;
    }
    return route;
}

RouteGrid CorridorAlong(const Route& route) {
    // Begins fully blocked, then opens just the cells of the route. In a staircase, cells that do
    // not follow each other never share a side, so there is one way through and no short cut.
    RouteGrid grid(7, 7, false);
    for (const Vector2Int cell : route) {
        grid.SetWalkable(cell, true);
    }
    grid.SetWalkable(route.front(), false);  // the leaving character
    return grid;
}

TEST(PathFinderWithMaxTurnTest, TurnLimitCountsDirectionChanges) {
    const Route elevenTurns = Staircase(true);
    const Route tenTurns = Staircase(false);
    const RouteGrid elevenGrid = CorridorAlong(elevenTurns);
    const RouteGrid tenGrid = CorridorAlong(tenTurns);

    // Together with the failing search on the other corridor below, this fixes the constant at 10:
    // ten turns are within it and eleven are not.
    EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(tenGrid, {0, 0}, OrcaConstants::MAX_TURN_COUNT), tenTurns);
    // One less than the route needs, to show that the limit itself is still allowed and the next
    // lower number is not.
    EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(tenGrid, {0, 0}, 9), std::nullopt);
    EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(elevenGrid, {0, 0}, OrcaConstants::MAX_TURN_COUNT), std::nullopt);
    EXPECT_FALSE(PathFinderWithMaxTurn::FindAnyPath(elevenGrid, {0, 0}, OrcaConstants::MAX_TURN_COUNT));
    // The same corridor opens up as soon as the limit reaches 11, so the turns alone had closed
    // it.
    EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(elevenGrid, {0, 0}, 11), elevenTurns);
    EXPECT_EQ(PathFinderWithoutMaxTurn::FindShortestPath(elevenGrid, {0, 0}), elevenTurns);
}

TEST(PathFinderWithMaxTurnTest, HugeTurnLimitBehavesAsNoLimit) {
    const Route elevenTurns = Staircase(true);
    // A simple route on 49 cells has at most 48 steps and 47 turns, so this limit can never bind.
    // Storage sized by the raw number would be ruinous here.
    EXPECT_EQ(PathFinderWithMaxTurn::FindShortestPath(CorridorAlong(elevenTurns), {0, 0}, 1'000'000'000), elevenTurns);
}

// ---- Agreement with the exhaustive search on seeded random boards ----

class PathFinderRandomBoardTest : public ::testing::TestWithParam<Fixtures::RandomSweep> {};

TEST_P(PathFinderRandomBoardTest, MatchesExhaustiveSearchForEveryStartAndLimit) {
    // One table serves every board of the sweep, so stale buffers from the previous board would show.
    PathFinderDistances reused;
    Fixtures::ForEachBoard(GetParam(), [&reused](const RouteGrid& grid, int maxTurns) {
        // One computation covers the board for this limit; every start below is then answered from
        // the same table.
        reused.Compute(grid, maxTurns);
        for (const Vector2Int start : AllCells(grid)) {
            // The exhaustive search sets the expected route, including which of several equally
            // short ones is chosen, so all searches must try directions in the same order.
            const std::optional<Route> expected = Literal::FindShortestPath(grid, start, maxTurns);
            // A failed assertion leaves just this lambda, so the remaining starts of the board are
            // skipped while the sweep goes on to its next board.
            ASSERT_EQ(PathFinderWithMaxTurn::FindShortestPath(grid, start, maxTurns), expected)
                << "start (" << start.x << ',' << start.y << "), max turns " << maxTurns << "\n"
                << Picture(grid);
            ASSERT_EQ(reused.ShortestRoute(start), expected);
            ASSERT_EQ(reused.HasRoute(start), expected.has_value());
        }
    });
}

// How much of a board is blocked, from fully open at 0 to almost full at 95. Used by the sweep
// over the smallest boards and by the test without a turn limit.
const std::vector<int> ALL_DENSITIES = {0, 10, 25, 40, 55, 70, 85, 95};

// Open boards make the exhaustive search explode with the turn limit, so the large open shapes are
// checked with small limits and the full range of limits runs where walls keep the search small.
INSTANTIATE_TEST_SUITE_P(Sweeps, PathFinderRandomBoardTest,
                         ::testing::Values(Fixtures::RandomSweep{1, 6, 1, 6, ALL_DENSITIES, 10, 2},
                                           Fixtures::RandomSweep{7, 9, 7, 9, {0, 10}, 4, 1},
                                           Fixtures::RandomSweep{7, 9, 7, 9, {25, 40, 55, 70, 85, 95}, 10, 1},
                                           Fixtures::RandomSweep{12, 12, 14, 14, {0, 10}, 2, 2},
                                           Fixtures::RandomSweep{12, 12, 14, 14, {25, 35}, 4, 2},
                                           Fixtures::RandomSweep{12, 14, 12, 14, {50, 60, 70, 85, 95}, 10, 1}));

TEST(PathFinderWithoutMaxTurnTest, MatchesExhaustiveSearchOnRandomBoards) {
    // The seed is fixed, so the generator gives the same numbers in every run. One generator
    // serves all the boards, so changing a loop bound or the densities also changes the boards
    // drawn afterwards.
    std::mt19937 random(7);
    // Sizes end at 5 by 5 because no turn limit cuts the exhaustive search short here, and its
    // work grows steeply with the number of open cells. That makes 25 shapes with 8 densities, or
    // 200 boards.
    for (int width = 1; width <= 5; ++width) {
        for (int height = 1; height <= 5; ++height) {
            for (const int blocked : ALL_DENSITIES) {
                const RouteGrid grid = Fixtures::RandomGrid(width, height, blocked, random);
                for (const Vector2Int start : AllCells(grid)) {
                    // Here the assertion stands in the test body itself, so the first mismatch
                    // ends the test and prints the start and the board.
                    ASSERT_EQ(PathFinderWithoutMaxTurn::FindShortestPath(grid, start),
                              Literal::FindShortestPathWithoutMaxTurn(grid, start))
                        << "start (" << start.x << ',' << start.y << ")\n"
                        << Picture(grid);
                }
            }
        }
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Grids
