/*
 * Tests single cells of a small loaded board: how they create, hold and report a character, and
 * what else can occupy them. The cell answers most questions by asking the character standing on
 * it, so an empty cell reports type -1 and ignores a type change. Signals between cells are
 * recorded in a journal, whose order is the order of the calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "board/GridElementSelectedEvent.h"
#include "platform/log/Log.h"

namespace OrcaWorks::TrailKnot::Grids::Testing {
namespace {

// small.json, top row first:
//   0 . 1
//   # 2 #
//   1 # 0
class GridElementTest : public BoardTest {};

TEST_F(GridElementTest, CreatedCharacterPopsInAndIsBlockedUntilItHasGrown) {
    LoadBoard("small.json");
    GridElement* cell = Cell(1, 2);
    cell->CreateCharacter(3, 0.1f);  // 6 frames of delay, then 18 of growth

    Character* created = cell->GetCharacter();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(cell->CharacterType(), 3);
    EXPECT_EQ(created->GetGridElement(), cell);
    EXPECT_EQ(created->GetTransform().Position(), cell->GetTransform().Position());
    // The route flag is not set by creation; a new character stays without it until the board
    // recomputes the flags.
    EXPECT_FALSE(created->IsPathAvailable());
    EXPECT_EQ(created->GetTransform().LocalScale(), Vector3::Zero());
    EXPECT_FALSE(cell->IsSelectAvailable());
    EXPECT_FALSE(cell->IsWalkable());

    // Five of the six delay frames have passed, so growth cannot have begun.
    RunFrames(5);
    EXPECT_EQ(created->GetTransform().LocalScale(), Vector3::Zero());
    // Now at frame 23 of 24: nearly full size, yet still blocked. The block must last until growth
    // is complete, or a tap could send off a character that is still popping in.
    RunFrames(18);
    EXPECT_TRUE(created->IsBlocked());
    EXPECT_GT(created->GetTransform().LocalScale().x, 0.9f);  // out-back overshoots before settling
    RunFrames(1);
    EXPECT_FALSE(created->IsBlocked());
    EXPECT_TRUE(cell->IsSelectAvailable());
    EXPECT_EQ(created->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(GridElementTest, CreateCharacterRefusesAnOccupiedCell) {
    LoadBoard("small.json");
    Character* standing = CharacterAt(0, 2);
    Cell(0, 2)->CreateCharacter(1, 0.0f);
    EXPECT_EQ(CharacterAt(0, 2), standing);
    EXPECT_EQ(Cell(0, 2)->GetTransform().ChildCount(), 2u);  // its tile and the character standing there
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Warning, "Cell 0,2 already holds a character; no character is created"));
}

TEST_F(GridElementTest, VacatedNeighbourReachesTheCharactersElementElseThePipe) {
    LoadBoard("small.json");
    RecordAsPipe(1, 2);       // empty cell: its pipe reacts
    RecordOnCharacter(0, 2);  // character with an element: the element reacts
    RecordAsPipe(2, 2);       // a character stands on it, so its pipe is not told
    RecordOnCharacter(2, 2);

    // The four cells are told in this order, each with (1,1) as the vacated cell, and the journal
    // must list the receivers in the same order.
    for (const Vector2Int cell : {Vector2Int{1, 2}, Vector2Int{0, 2}, Vector2Int{2, 2}, Vector2Int{1, 1}})
        Cell(cell.x, cell.y)->NeigborDestroyAction(Cell(1, 1));

    // (1,1) holds a character without an element: nothing happens there.
    EXPECT_EQ(*journal, (Journal{"1,2 told 1,1", "0,2 told 1,1", "2,2 told 1,1"}));
}

// A pipe makes HasObject true while the cell stays walkable and has no active element, so the one
// question cannot stand in for the other.
TEST_F(GridElementTest, PipeDoesNotBlockRoutesButCountsAsAnObject) {
    LoadBoard("small.json");
    GridElement* cell = Cell(1, 2);
    EXPECT_FALSE(cell->HasObject());
    RecordAsPipe(1, 2);
    EXPECT_TRUE(cell->HasObject());
    EXPECT_TRUE(cell->IsWalkable());
    EXPECT_EQ(cell->CharacterType(), -1);
    EXPECT_EQ(cell->ActiveLevelElement(), nullptr);
    EXPECT_EQ(cell->CharacterTypeMax(), 4);  // the default palette has five types
}

TEST_F(GridElementTest, SettingTheTypeChangesTheCharactersLook) {
    LoadBoard("small.json");
    GridElement* cell = Cell(0, 2);
    cell->SetCharacterType(4);
    EXPECT_EQ(cell->CharacterType(), 4);
    EXPECT_EQ(CharacterAt(0, 2)->Type(), 4);
    Cell(1, 2)->SetCharacterType(4);  // no character: nothing to change
    EXPECT_EQ(Cell(1, 2)->CharacterType(), -1);
}

TEST_F(GridElementTest, SelectSendsTheCellAndDeselectSendsNothing) {
    LoadBoard("small.json");
    EventCount<GridElementSelectedEvent> selected;
    const GridElement* sent = nullptr;
    // The handler stores the cell carried by the event, because the counter alone would not show
    // which cell was sent.
    selected.onEvent = [&sent](const GridElementSelectedEvent& e) { sent = e.GetGridElement(); };
    Cell(2, 0)->Select();
    EXPECT_EQ(sent, Cell(2, 0));
    EXPECT_TRUE(Cell(2, 0)->Selected());
    Cell(2, 0)->Deselect();
    EXPECT_FALSE(Cell(2, 0)->Selected());
    // Read only after Deselect, so a count of 1 covers both halves: one event for selecting, none
    // for deselecting.
    EXPECT_EQ(selected.count, 1);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Grids::Testing
