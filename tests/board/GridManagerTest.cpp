/*
 * Loads boards from level files or inline level text, taps cells through the event bus and checks
 * which characters leave, which are refused and what state remains. A tap on a character with a
 * route and a free waiting slot empties its cell, signals the neighbours, recomputes the route
 * flags and hands the character with its route points to the recording slot handler. Loading
 * replaces the fixture's `board` and `slots`, so a test that needs two boards must save the first
 * pointers. A pointer to a departing character has to be taken before the tap, because its cell no
 * longer gives it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/CharacterSelectDisableEvent.h"
#include "board/OrcaConstants.h"
#include "board/RecalculatePathAvailableEvent.h"
#include "elements/BombExplodeTriggerEvent.h"
#include "flow/GameFailedEvent.h"
#include "flow/GameWonEvent.h"
#include "platform/physics/Collider.h"
#include "slots/CustomGameEndEvent.h"

namespace OrcaWorks::TrailKnot::Grids::Testing {
namespace {

// small.json, top row first:
//   0 . 1
//   # 2 #
//   1 # 0
// spacing (2, 1.5), path offset (0, 0.5, 0): cell (x, y) sits at (2x - 2, 0, 1.5y - 1.5).
class GridManagerTest : public BoardTest {};

// No tap or recompute event is sent, so these flags come from the board's own start. (1,1) gets
// out through the empty (1,2), while characters of the top row need no further cell.
TEST_F(GridManagerTest, BoardStartGivesExactlyTheCharactersWithARouteTheirFlag) {
    LoadBoard("small.json");
    // The bottom corners are walled in by cells that are not walkable.
    const std::vector<std::pair<Vector2Int, bool>> expected = {
        {{0, 0}, false}, {{0, 2}, true}, {{1, 1}, true}, {{2, 0}, false}, {{2, 2}, true}};
    for (const auto& [cell, flag] : expected)
        EXPECT_EQ(CharacterAt(cell.x, cell.y)->IsPathAvailable(), flag) << cell.x << "," << cell.y;
}

TEST_F(GridManagerTest, NeighboursComeUpLeftRightDownWithTheBorderLeftOut) {
    LoadBoard("small.json");
    struct Case {
        Vector2Int cell;
        std::vector<std::string> neighbours;
    };
    // Whole vectors are compared, so the order counts as much as the members. For (1,2) there is
    // no row above, which leaves left, right, down.
    const std::vector<Case> cases = {
        {{1, 1}, {"1,2", "0,1", "2,1", "1,0"}},
        {{0, 0}, {"0,1", "1,0"}},  // bottom-left corner: up, right
        {{2, 0}, {"2,1", "1,0"}},  // bottom-right corner: up, left
        {{0, 2}, {"1,2", "0,1"}},  // top-left corner: right, down
        {{2, 2}, {"1,2", "2,1"}},  // top-right corner: left, down
        {{1, 2}, {"0,2", "2,2", "1,1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const GridElement* n : board->GetNeighbours(Cell(c.cell.x, c.cell.y))) names.push_back(CellName(n));
        EXPECT_EQ(names, c.neighbours) << c.cell.x << "," << c.cell.y;
    }
}

TEST_F(GridManagerTest, TopRowCharacterLeavesWithItsOwnCellAsTheOnlyRoutePoint) {
    LoadBoard("small.json");
    Character* leaving = CharacterAt(0, 2);
    Tap(0, 2);

    ASSERT_EQ(slots->moves.size(), 1u);
    EXPECT_EQ(slots->moves[0].character.Get(), leaving);
    // Cell (0,2) sits at x = 2*0 - 2 = -2 and z = 1.5*2 - 1.5 = 1.5; the path offset alone gives
    // the height 0.5.
    EXPECT_EQ(slots->moves[0].points, (std::vector<Vector3>{{-2.0f, 0.5f, 1.5f}}));
    EXPECT_FALSE(Cell(0, 2)->HasCharacter());
    EXPECT_FALSE(leaving->IsPathAvailable());
    // The departing character still knows the cell it came from.
    EXPECT_EQ(leaving->GetGridElement(), Cell(0, 2));
}

TEST_F(GridManagerTest, RoutePointsAreTheCellCentresPlusThePathOffsetInWalkingOrder) {
    LoadBoard("small.json");
    Tap(1, 1);
    ASSERT_EQ(slots->moves.size(), 1u);
    // The route begins with the character's own cell (1,1) at z = 0 and ends in the top row at
    // (1,2), z = 1.5. Reaching the top row is enough; no point beyond the board is added.
    EXPECT_EQ(slots->moves[0].points, (std::vector<Vector3>{{0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 1.5f}}));
}

TEST_F(GridManagerTest, TapWithoutRouteShakesAndSendsSelectDisable) {
    LoadBoard("small.json");
    // The counter hears events only while it is alive, so it has to exist before the tap.
    EventCount<CharacterSelectDisableEvent> refused;
    Character* walledIn = CharacterAt(0, 0);
    Tap(0, 0);

    EXPECT_EQ(refused.count, 1);
    EXPECT_TRUE(IsShaking(walledIn));
    EXPECT_TRUE(slots->moves.empty());
    EXPECT_EQ(CharacterAt(0, 0), walledIn);
}

TEST_F(GridManagerTest, CellThatIsNotWalkableBlocksUntilItBecomesWalkable) {
    LoadBoard("small.json");
    Tap(1, 1);  // even with the centre empty, the bottom-left corner stays walled in
    EXPECT_FALSE(CharacterAt(0, 0)->IsPathAvailable());

    // This opens (0,0), (0,1), (1,1), (1,2): up, right, up, which is two turns. The centre had to
    // be emptied first, as (0,2) above the opened cell is still occupied.
    Cell(0, 1)->SetWalkable(true);
    EXPECT_FALSE(CharacterAt(0, 0)->IsPathAvailable());  // flags change only when recomputed
    RecalculatePathAvailableEvent::Create();
    EXPECT_TRUE(CharacterAt(0, 0)->IsPathAvailable());
    // (2,0) still has (2,1) and (1,0) around it, neither of them walkable.
    EXPECT_FALSE(CharacterAt(2, 0)->IsPathAvailable());
}

TEST_F(GridManagerTest, CharacterDestroyedWhereItStandsOpensItsCellToRoutes) {
    LoadBoard("small.json");
    // With the side cell open, the character in the centre is the one remaining obstacle, so the
    // later change of result can be put down to its destruction.
    Cell(0, 1)->SetWalkable(true);
    ASSERT_FALSE(board->FindAnyPath(Cell(0, 0), OrcaConstants::MAX_TURN_COUNT));
    // Nothing empties the cell: only the character's own end tells the board the centre is free.
    CharacterAt(1, 1)->GetGameObject().DestroyImmediate();
    ASSERT_EQ(CharacterAt(1, 1), nullptr);
    // FindAnyPath searches the board as it is now, so no recompute event is needed before asking,
    // unlike with the stored flags.
    EXPECT_TRUE(board->FindAnyPath(Cell(0, 0), OrcaConstants::MAX_TURN_COUNT));
}

TEST_F(GridManagerTest, TapWithoutFreeWaitingSlotChangesNothing) {
    // Zero waiting slots leave the handler without a free place. This refusal is silent: the
    // character keeps its cell and flag, and there is neither a shake nor a select-disable event.
    LoadBoard("small.json", 0);
    EventCount<CharacterSelectDisableEvent> refused;
    Character* routed = CharacterAt(0, 2);
    Tap(0, 2);

    EXPECT_EQ(CharacterAt(0, 2), routed);
    EXPECT_TRUE(routed->IsPathAvailable());
    EXPECT_FALSE(IsShaking(routed));
    EXPECT_EQ(refused.count, 0);
    EXPECT_TRUE(slots->moves.empty());
}

TEST_F(GridManagerTest, TapsOnEmptyOrBlockedCellsAreIgnored) {
    LoadBoard("small.json");
    EventCount<CharacterSelectDisableEvent> refused;
    Tap(1, 2);                            // empty
    CharacterAt(2, 2)->SetBlocked(true);  // caged, say
    Tap(2, 2);
    CharacterAt(0, 0)->SetBlocked(true);  // blocked and without a route: no shake either
    Tap(0, 0);

    EXPECT_TRUE(slots->moves.empty());
    EXPECT_EQ(refused.count, 0);
    EXPECT_FALSE(IsShaking(CharacterAt(0, 0)));
}

TEST_F(GridManagerTest, EveryLevelEndStopsTapsForGood) {
    // Each entry pairs a label for failure messages with the event that ends the level. The board
    // must react to all four alike.
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"failed", [] { Systems::EventManager::Send(Systems::GameFailedEvent::Create(nullptr)); }},
        {"won", [] { Systems::EventManager::Send(Systems::GameWonEvent::Create(nullptr)); }},
        {"slots decided", [] { Slots::CustomGameEndEvent::Create(); }},
        {"bomb exploded", [] { LevelElements::BombExplodeTriggerEvent::Create(); }},
    };
    // An ended board stays ended, so every ending gets a fresh one; otherwise the first ending
    // would make the later cases pass by itself.
    for (const auto& [name, end] : endings) {
        LoadBoard("small.json");
        end();
        // On a running board these three calls would have visible results: (0,2) would leave,
        // (0,0) would shake and (2,2) would lose its character.
        Tap(0, 2);
        Tap(0, 0);
        board->SetCharterNull(Cell(2, 2));
        EXPECT_TRUE(board->IsGameEnd()) << name;
        EXPECT_TRUE(slots->moves.empty()) << name;
        EXPECT_TRUE(Cell(0, 2)->HasCharacter() && Cell(2, 2)->HasCharacter()) << name;
        EXPECT_FALSE(IsShaking(CharacterAt(0, 0))) << name;
        // Destroyed at once so that this board no longer listens when the next ending and its taps
        // are sent.
        board->GetGameObject().GetParent()->DestroyImmediate();
    }
}

TEST_F(GridManagerTest, DepartureTellsNeighboursInOrderThenRefreshesFlagsThenHandsOver) {
    // signals.json, top row first:
    //   # . #
    //   1 0 1
    //   # 2 #
    // The three outer characters can only leave through the centre once it is empty.
    LoadBoard("signals.json");
    // (1,2) is empty and has no character whose level element could be replaced, so its recorder
    // stands there as a pipe.
    RecordAsPipe(1, 2);
    RecordOnCharacter(0, 1);
    RecordOnCharacter(2, 1);
    RecordingElement* below = RecordOnCharacter(1, 0);
    Character* leaving = CharacterAt(1, 1);
    std::vector<bool> seenWhenTold;  // cell empty, leaver's flag, the lower character's flag
    // The lower cell is told last, so this snapshot is taken after the other neighbours were
    // signalled but before the flags are recomputed.
    below->onSignal = [&] {
        seenWhenTold = {Cell(1, 1)->HasNotCharacter(), leaving->IsPathAvailable(),
                        CharacterAt(1, 0)->IsPathAvailable()};
    };
    ASSERT_TRUE(leaving->IsPathAvailable());

    Tap(1, 1);

    EXPECT_EQ(*journal, (Journal{"1,2 told 1,1", "0,1 told 1,1", "2,1 told 1,1", "1,0 told 1,1", "move 1,1"}));
    // When told, a neighbour already finds the centre empty and the leaver's flag cleared, yet its
    // own flag is still the old one. Code reacting to the signal can't rely on refreshed flags.
    EXPECT_EQ(seenWhenTold, (std::vector<bool>{true, false, false}));
    for (const Vector2Int cell : {Vector2Int{0, 1}, Vector2Int{2, 1}, Vector2Int{1, 0}})
        EXPECT_TRUE(CharacterAt(cell.x, cell.y)->IsPathAvailable()) << cell.x << "," << cell.y;
}

TEST_F(GridManagerTest, FlagsOnceSetStayUntilTheCharacterLeaves) {
    LoadBoard("signals.json");
    Tap(1, 1);
    ASSERT_TRUE(CharacterAt(1, 0)->IsPathAvailable());
    // A character put back into the centre blocks the lower one's route, yet its flag stays set.
    Cell(1, 1)->CreateCharacter(0, 0.0f);
    // Recomputing sets flags for characters that have gained a route but does not clear one whose
    // route is now blocked. The newcomer gets its flag because (1,2) above it is empty.
    RecalculatePathAvailableEvent::Create();
    EXPECT_TRUE(CharacterAt(1, 0)->IsPathAvailable());
    EXPECT_TRUE(CharacterAt(1, 1)->IsPathAvailable());
    // The fresh search finds no route, so a set flag alone does not prove that one exists at this
    // moment.
    EXPECT_FALSE(board->FindAnyPath(Cell(1, 0), OrcaConstants::MAX_TURN_COUNT));
}

TEST_F(GridManagerTest, SelectableCountsRandomPicksAndPairs) {
    struct Case {
        const char* name;
        std::vector<const char*> rows;
        int available;
        // CheckMinMatchAvailable(n) holds exactly for n <= mostPairs once one pair counts: below 1, any pair will do.
        int mostPairs;
    };
    // The available count includes characters without a route: the first case has four although
    // both bottom corners are walled in. Its pairs are the first member of type 0 with each later
    // one, (0,2) and (2,2), hence two.
    const std::vector<Case> cases = {
        // Type 0 in map order: (0,0) without a route, (0,2), (2,2): both later members have routes.
        {"two pairs", {"0 . 0", "# # #", "0 # 1"}, 4, 2},
        // Type 0 in map order: (0,0), (0,2), (2,0); the last has no route, so only one pair counts.
        {"later member walled in", {"0 . 1", "# # #", "0 # 0"}, 4, 1},
        {"types differ", {"0 1 2", ". . .", ". . ."}, 3, 0},
        {"no character", {". .", ". ."}, 0, 0},
    };
    for (const Case& c : cases) {
        std::string rows;
        // Joins the rows into quoted JSON strings separated by commas, ready to go between the
        // brackets of "board".
        for (const char* row : c.rows) rows += std::string(rows.empty() ? "" : ", ") + "\"" + row + "\"";
        LoadBoardText(R"({"gridScaleSize": [1, 1], "board": [)" + rows + "]}");
        EXPECT_EQ(board->GetAvailableCharacterCount(), c.available) << c.name;
        // With two pairs, n = 0, 1 and 2 hold and 3 does not. With none, even n = 0 fails, because
        // max(0, 1) still asks for one pair.
        for (int n = 0; n <= 3; ++n)
            EXPECT_EQ(board->CheckMinMatchAvailable(n), c.mostPairs >= std::max(n, 1)) << c.name << " n=" << n;
        board->GetGameObject().GetParent()->DestroyImmediate();
    }
}

TEST_F(GridManagerTest, RandomGridIsASelectableCellOrNone) {
    LoadBoard("small.json");
    for (const Vector2Int cell : {Vector2Int{0, 0}, Vector2Int{0, 2}, Vector2Int{2, 0}, Vector2Int{2, 2}})
        CharacterAt(cell.x, cell.y)->SetBlocked(true);
    // One candidate is left, so the random pick is predictable. Repeating it makes a wrongly
    // included cell likely to show up.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(board->GetRandomGrid(), Cell(1, 1));

    CharacterAt(1, 1)->SetBlocked(true);
    EXPECT_EQ(board->GetRandomGrid(), nullptr);
    EXPECT_EQ(board->GetAvailableCharacterCount(), 0);
}

TEST_F(GridManagerTest, BoardMovesOnlyCharactersOfItsOwnCells) {
    GridManager* first = LoadBoard("small.json");
    // The next load overwrites `slots`, so the first board's handler is kept here.
    RecordingSlotsHandler* firstSlots = slots;
    LoadBoard("small.json");
    // Sent directly because Tap would use the second board's cell. Both boards have a (0,2), so
    // coordinates can't tell whose cell was tapped; the cell object must.
    GridElementTapEvent::Create(first->GetGridElements().Get(0, 2));
    EXPECT_EQ(firstSlots->moves.size(), 1u);
    EXPECT_TRUE(slots->moves.empty()) << "the other board left its own (0, 2) alone";
    EXPECT_TRUE(Cell(0, 2)->HasCharacter());
    Tap(2, 2);
    EXPECT_EQ(firstSlots->moves.size(), 1u);
    EXPECT_EQ(slots->moves.size(), 1u);
}

TEST_F(GridManagerTest, DepartingCharacterTakesNoMoreTouches) {
    LoadBoard("small.json");
    // Fetched before the tap, while the cell can still be asked for its character.
    const Platform::Collider* collider = CharacterAt(0, 2)->GetGameObject().GetComponent<Platform::Collider>();
    ASSERT_NE(collider, nullptr);
    ASSERT_TRUE(collider->IsEnabled());
    Tap(0, 2);
    ASSERT_EQ(slots->moves.size(), 1u);
    EXPECT_FALSE(collider->IsEnabled()) << "its touch area would stay on the cell it left";
}

TEST_F(GridManagerTest, DisabledBoardHearsNothing) {
    LoadBoard("small.json");
    board->SetEnabled(false);
    Tap(0, 2);
    Slots::CustomGameEndEvent::Create();
    EXPECT_TRUE(slots->moves.empty());
    EXPECT_FALSE(board->IsGameEnd());
    board->SetEnabled(true);
    // The end event sent while the board was disabled is not made up for on enabling, so this tap
    // works normally.
    Tap(0, 2);
    EXPECT_EQ(slots->moves.size(), 1u);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Grids::Testing
