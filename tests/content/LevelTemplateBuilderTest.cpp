/*
 * Builds level templates from parsed level descriptions and checks the object tree that each
 * instantiated copy holds. Two JSON levels feed most tests: a small 3 by 3 board, and one that
 * uses elements, a pipe, slots, a drone and tuning together. The text goes through the reader, the
 * builder turns the result into a template, and the tests look up parts of the copy by name or
 * component. Rows are written top first while y counts upward, so the first row of a 3-row board
 * is y = 2; the expected cells depend on that.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "board/Snake.h"
#include "content/CharacterDatasBuilder.h"
#include "content/CharacterTemplateBuilder.h"
#include "content/DroneTemplateBuilder.h"
#include "content/LevelFileReader.h"
#include "content/LevelTemplateBuilder.h"
#include "content/SlotAreaBuilder.h"
#include "elements/Bomb.h"
#include "elements/DroneController.h"
#include "elements/LevelElementBase.h"
#include "elements/Pipe.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rendering/MeshRenderer.h"
#include "slots/Slot.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlotsHandler.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

using Characters::Character;
using Grids::GridElement;
using Grids::GridManager;
using Platform::GameObject;
using Platform::Vector2Int;
using Platform::Vector3;

// Top row first; spacing (2, 1): cell (x, y) sits at (2x - 3, 0, y - 1) under the cells' parent.
constexpr const char* LEVEL = R"({
  "gridScaleSize": [2, 1],
  "pathOffset": [0, 0.25, 0],
  "board": [
    "1 . 0",
    "# 3 .",
    ". # 2"
  ]
})";

// Parses the sample level afresh at each call, so a test can alter its own description without
// touching another's.
class LevelTemplateBuilderTest : public OrcaWorks::Testing::FrameworkTest {
protected:
    static LevelFile Level() { return LevelFileReader::Parse(LEVEL, "levels/sample.json", 5); }
    static Platform::Template SlotArea() {
        return Platform::Template("SlotArea", [](GameObject& root) {
            // The smallest slot area, with one slot. The child is made first because the handler
            // takes its slots as a constructor argument.
            root.AddComponent<Slots::SlotsHandler>(std::vector<Platform::Ref<Slots::Slot>>{
                GameObject::CreateChild("Slot", root)->AddComponent<Slots::Slot>()});
        });
    }
};

TEST_F(LevelTemplateBuilderTest, CopyHoldsTheBoardLaidOutColumnByColumnWithItsCharacters) {
    // The slot area is passed in here; with the level alone, Build makes one from the description.
    GameObject* level = Platform::Instantiate(LevelTemplateBuilder().Build(Level(), SlotArea()));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetName(), "sample");
    auto* board = level->Find(LevelTemplateParts::BOARD)->GetComponent<GridManager>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetGridSize(), (Vector2Int{3, 3}));
    EXPECT_EQ(board->GetPathOffset(), (Vector3{0.0f, 0.25f, 0.0f}));
    EXPECT_EQ(board->GetSlotsHandler(), level->Find(LevelTemplateParts::SLOTS)->GetComponent<Slots::SlotsHandler>());

    std::vector<Vector2Int> order;
    // The iteration order is checked as well as the contents: x is the outer key and y the inner
    // one, so (0, 2) is followed by (1, 0).
    for (const auto& [key, cell] : board->GetGridElements()) {
        order.push_back(key);
        EXPECT_EQ(cell->GridPos(), key);
        EXPECT_EQ(cell->GetGameObject().GetParent(), level->Find("GridManager/Grids"));
    }
    EXPECT_EQ(order, (std::vector<Vector2Int>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));

    struct Expected {
        Vector2Int cell;
        // False only for a hole, '#'. A cell with a character on it is still true here, although
        // IsWalkable() is false for it.
        bool walkable;
        int type;  // -1: no character
    };
    // Listed top row first, as in LEVEL: "1 . 0" gives (0, 2), (1, 2) and (2, 2).
    const std::vector<Expected> cells = {
        {{0, 2}, true, 1},  {{1, 2}, true, -1}, {{2, 2}, true, 0},   {{0, 1}, false, -1}, {{1, 1}, true, 3},
        {{2, 1}, true, -1}, {{0, 0}, true, -1}, {{1, 0}, false, -1}, {{2, 0}, true, 2},
    };
    for (const Expected& e : cells) {
        const GridElement* cell = board->GetGridElements().Get(e.cell.x, e.cell.y);
        const std::string name = std::to_string(e.cell.x) + "," + std::to_string(e.cell.y);
        // The grid is centred on its parent: with three columns 2 apart x is -2, 0 or 2, and with
        // three rows 1 apart z is -1, 0 or 1.
        EXPECT_EQ(cell->GetTransform().LocalPosition(),
                  (Vector3{2.0f * static_cast<float>(e.cell.x) - 2.0f, 0.0f, static_cast<float>(e.cell.y) - 1.0f}))
            << name;
        // A hole keeps its cell in the grid and only has its tile switched off.
        EXPECT_EQ(cell->GetGameObject().Find(LevelTemplateParts::TILE)->IsActiveSelf(), e.walkable) << name;
        // A cell is free to walk on only if it is no hole and nobody stands on it.
        EXPECT_EQ(cell->IsWalkable(), e.walkable && e.type < 0) << name;
        EXPECT_EQ(cell->CharacterType(), e.type) << name;
        if (const Character* character = cell->GetCharacter()) {
            EXPECT_EQ(character->GetGridElement(), cell) << name;
            EXPECT_EQ(character->GetGameObject().GetParent(), &cell->GetGameObject()) << name;
            EXPECT_EQ(character->GetTransform().Position(), cell->GetTransform().Position()) << name;
        }
    }
    // The board started up: characters with a route wear the outline.
    EXPECT_TRUE(board->GetGridElements().Get(1, 1)->GetCharacter()->IsPathAvailable());
    // The character at (1, 1) has the empty top cell (1, 2) above it. The one at (2, 0) can step
    // only to (2, 1), which the characters at (1, 1) and (2, 2) shut in.
    EXPECT_FALSE(board->GetGridElements().Get(2, 0)->GetCharacter()->IsPathAvailable());
}

// The next group waits in line behind the front one where the two side by side would set a narrow board's frame,
// and beside it on a board tall enough for its height to set the frame anyway.
TEST_F(LevelTemplateBuilderTest, TheNextGroupWaitsInLineBehindTheFrontOneWhereThatDrawsTheBoardLarger) {
    // One board size, filled with characters of type 0, and whether its next group is expected
    // behind the front one.
    struct Case {
        int columns, rows;
        bool inLine;
    };
    for (const Case c : {Case{4, 4, true}, Case{9, 3, true}, Case{6, 7, true}, Case{9, 12, false}}) {
        std::string rows;
        for (int y = 0; y < c.rows; ++y) {
            // Builds the text of one row: four columns give "0 0 0 0", with a space before each
            // entry but the first.
            std::string row;
            for (int x = 0; x < c.columns; ++x) row += x == 0 ? "0" : " 0";
            // Quotes the row for the JSON array and puts a comma before each one but the first.
            rows += (y == 0 ? "\"" : ", \"") + row + "\"";
        }
        const LevelFile level =
            LevelFileReader::Parse(R"({"gridScaleSize": [1, 1], "board": [)" + rows + "]}", "levels/board.json", 5);
        const SlotAreaLayout layout = LevelTemplateBuilder::SlotAreaLayoutOf(level, nullptr);
        // A rise above zero means the next group stands behind the front one; without a rise it
        // stands beside it.
        EXPECT_EQ(layout.nextGroupRise > 0.0f, c.inLine) << c.columns << "x" << c.rows;
    }
}

TEST_F(LevelTemplateBuilderTest, EveryCopyIsABoardOfItsOwn) {
    const Platform::Template level = LevelTemplateBuilder().Build(Level());
    GameObject* first = Platform::Instantiate(level);
    GameObject* second = Platform::Instantiate(level);
    auto* firstBoard = first->GetComponentInChildren<GridManager>();
    auto* secondBoard = second->GetComponentInChildren<GridManager>();
    ASSERT_NE(firstBoard->GetSlotsHandler(), nullptr);
    EXPECT_NE(firstBoard->GetSlotsHandler(), secondBoard->GetSlotsHandler());
    // An empty template asks for no slot area, so the board ends up without a handler. That
    // differs from leaving the argument out, which gave both boards above one of their own.
    EXPECT_EQ(Platform::Instantiate(LevelTemplateBuilder().Build(Level(), Platform::Template()))
                  ->GetComponentInChildren<GridManager>()
                  ->GetSlotsHandler(),
              nullptr);

    // Clearing a cell of the first copy must leave the second as it was; shared cells or
    // characters would show up here.
    firstBoard->SetCharterNull(firstBoard->GetGridElements().Get(1, 1));
    EXPECT_FALSE(firstBoard->GetGridElements().Get(1, 1)->HasCharacter());
    EXPECT_TRUE(secondBoard->GetGridElements().Get(1, 1)->HasCharacter());
    EXPECT_NE(firstBoard->GetGridElements().Get(0, 0), secondBoard->GetGridElements().Get(0, 0));
}

TEST_F(LevelTemplateBuilderTest, CreatedCharactersComeFromTheLevelsOwnCharacterTemplate) {
    GameObject* level = Platform::Instantiate(LevelTemplateBuilder().Build(Level()));
    // Cell (1, 2) is the empty one in the top row, so the character found there afterwards is the
    // created one.
    GridElement* cell = level->GetComponentInChildren<GridManager>()->GetGridElements().Get(1, 2);
    // No character on the board has type 4, so the new one cannot be a copy of one already
    // standing there.
    cell->CreateCharacter(4, 0.0f);
    ASSERT_NE(cell->GetCharacter(), nullptr);
    EXPECT_EQ(cell->CharacterType(), 4);
    // Types count from 0, so the highest type is one less than the number of types.
    EXPECT_EQ(cell->GetCharacter()->GetCharacterDatas().TypeCount(), cell->CharacterTypeMax() + 1);
}

TEST_F(LevelTemplateBuilderTest, DescriptionThatDoesNotFitIsRefusedBeforeAnythingIsMade) {
    // Six good levels, each then spoiled in one way. In order: a type out of range, fewer cells
    // than the grid has, a pipe on an occupied cell, a pipe queue with an unknown type, a target
    // of an unknown type, and no waiting slots.
    std::vector<LevelFile> misfits(6, Level());
    misfits[0].At({0, 0}).characterType = 5;
    misfits[1].cells.pop_back();
    misfits[2].pipes.push_back({{0, 2}, LevelElements::PipeFacing::Down, {0}});  // on a character
    // Cell [1, 2] is empty, so the pipe may stand there and the queued type 7 is what gets
    // refused.
    misfits[3].pipes.push_back({{1, 2}, LevelElements::PipeFacing::Down, {7}});
    misfits[4].targets = {0, 5};
    misfits[5].slots.waiting = 0;
    for (const LevelFile& level : misfits) EXPECT_THROW(LevelTemplateBuilder().Build(level), std::invalid_argument);
    // The checks must come before any object is made, or a refused level would leave a half-built
    // one in the scene.
    EXPECT_TRUE(Platform::Engine::Current().Scenes().GetActiveScene().GetRootObjects().empty());
}

// Every kind of content at once, top row first; three colours, so types 0-2:
//   0i 1b 2B4 0     ice, barrel, a bomb of 4 moves
//   1  .  .   2     a pipe on the '.' at [1, 1], releasing onto the barrel above it
//   #  2  0   1
// Board and pipe hold four of each type: two groups of two per type.
constexpr const char* EVERYTHING = R"({
  "gridScaleSize": [1.5, 1],
  "timer": 75,
  "targets": [0, 1, 2, 2, 1, 0],
  "pipes": [{"cell": [1, 1], "facing": "up", "queue": [2, 0, 1]}],
  "slots": {"waiting": 3, "targetSlots": 2, "slotSpacing": 1.25, "waitingRowZ": 4, "targetRowZ": 6.5},
  "drone": {"parkPoint": [5, 0, 1]},
  "tuning": {"runSpeed": 6, "runEase": "OutQuad", "colors": ["#ff0000", "#00ff00", "#0000ff"]},
  "board": [
    "0i 1b 2B4 0",
    "1  .  .   2",
    "#  2  0   1"
  ]
})";

// Instantiates the full level anew for each test, so one test's frames or changes do not reach the
// next.
class FullLevelTest : public LevelTemplateBuilderTest {
protected:
    void SetUp() override {
        LevelTemplateBuilderTest::SetUp();
        const LevelFile file = LevelFileReader::Parse(EVERYTHING, "levels/everything.json", 5);
        // The tuning is turned into character data first and handed to the builder; that is how
        // the level's own colours and run settings reach its characters.
        level = Platform::Instantiate(LevelTemplateBuilder(CharacterDatasBuilder::Build(file.tuning)).Build(file));
        board = level->Find(LevelTemplateParts::BOARD)->GetComponent<GridManager>();
    }

    // Takes grid coordinates with (0, 0) at the bottom left, so Cell(0, 2) is the "0i" that opens
    // the first row of the text.
    GridElement* Cell(int x, int y) const { return board->GetGridElements().Get(x, y); }

    // Plain pointers into the instantiated copy, which this fixture does not delete; board is a
    // component inside level.
    GameObject* level = nullptr;
    GridManager* board = nullptr;
};

TEST_F(FullLevelTest, EveryCellHasItsColliderAndItsTileUnlessItIsAHole) {
    for (const auto& [at, cell] : board->GetGridElements()) {
        const std::string name = std::to_string(at.x) + "," + std::to_string(at.y);
        const auto* collider = cell->GetGameObject().GetComponent<Platform::BoxCollider>();
        ASSERT_NE(collider, nullptr) << name;
        // Width and depth are the grid spacing, 1.5 by 1. The box is 0.1 high with its centre at
        // -0.05, which puts its top face at height 0, level with the cell.
        EXPECT_EQ(collider->Size(), (Vector3{1.5f, 0.1f, 1.0f})) << name;
        EXPECT_EQ(collider->Center(), (Vector3{0.0f, -0.05f, 0.0f})) << name;
        // The hole at (0, 0) loses its tile but, as checked above, keeps its collider.
        EXPECT_EQ(cell->GetGameObject().Find(LevelTemplateParts::TILE)->IsActiveSelf(), (at != Vector2Int{0, 0}))
            << name;
    }
}

TEST_F(FullLevelTest, CharactersStartUnderTheirElementsInTheLevelsColours) {
    using LevelElements::LevelElementType;
    struct Expected {
        Vector2Int cell;
        LevelElementType element;
        // Whether the character's model is visible at the start; a barrel hides it, ice and a bomb
        // do not.
        bool bodyShown;
    };
    const std::vector<Expected> cells = {{{0, 2}, LevelElementType::Ice, true},
                                         {{1, 2}, LevelElementType::Barrel, false},
                                         {{2, 2}, LevelElementType::Bomb, true},
                                         {{3, 2}, LevelElementType::None, true}};
    for (const Expected& e : cells) {
        const Character* character = Cell(e.cell.x, e.cell.y)->GetCharacter();
        ASSERT_NE(character, nullptr);
        const LevelElements::LevelElementBase* element = character->ActiveLevelElement();
        // A character without an element returns null, which is counted as None to match the last
        // entry.
        EXPECT_EQ(element ? element->GetLevelElementType() : LevelElementType::None, e.element) << e.cell.x;
        EXPECT_EQ(character->GetGameObject().Find(CharacterTemplateParts::MODEL)->IsActiveSelf(), e.bodyShown)
            << e.cell.x;
    }
    // The 4 in "2B4" is the bomb's count of moves, still whole because no move has been made.
    EXPECT_EQ(Cell(2, 2)->GetCharacter()->GetGameObject().GetComponentInChildren<LevelElements::Bomb>()->TurnCount(),
              4);
    // Cell (1, 0) holds a character of type 2 without an element. Type 2 takes the third tuning
    // colour, "#0000ff", hence pure blue.
    const auto* look = Cell(1, 0)->GetCharacter()->GetGameObject().GetComponentInChildren<Platform::MeshRenderer>();
    EXPECT_EQ(look->GetMaterial()->color, (Platform::Color{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Cell(1, 0)->GetCharacter()->GetCharacterDatas().RunEase, Platform::Ease::OutQuad);
}

TEST_F(FullLevelTest, APipeStandsInItsClosedCellAndFindsTheCellItFaces) {
    GridElement* cell = Cell(1, 1);
    auto* pipe = dynamic_cast<LevelElements::Pipe*>(cell->GetPipe());
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(pipe->GetGameObject().GetParent(), &cell->GetGameObject());
    // The queue keeps the order of the file.
    EXPECT_EQ(pipe->CharacterTypes(), (std::vector<int>{2, 0, 1}));
    // The pipe closes its cell although no character stands on it.
    EXPECT_FALSE(cell->IsWalkable());
    EXPECT_TRUE(cell->GetGameObject().Find(LevelTemplateParts::TILE)->IsActiveSelf()) << "it opens once emptied";
    // The faced cell is looked at only after a frame has run. Facing up from (1, 1) leads to (1,
    // 2), where the barrel stands.
    RunFrames(1);
    EXPECT_EQ(pipe->GetSpawnGridElement(), Cell(1, 2));
}

TEST_F(FullLevelTest, TheSlotAreaHoldsTheWaitingSlotsAndTheLevelsTargetGroups) {
    auto* slots = level->Find(LevelTemplateParts::SLOTS)->GetComponent<Slots::SlotsHandler>();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(board->GetSlotsHandler(), slots);
    ASSERT_EQ(slots->GetSlots().size(), 3u);
    // The waiting row is centred on x = 0: three slots 1.25 apart stand at -1.25, 0 and 1.25, all
    // at the waiting row's z of 4.
    EXPECT_EQ(slots->GetSlots()[0]->GetTransform().Position(), (Vector3{-1.25f, 0.0f, 4.0f}));
    EXPECT_EQ(slots->GetSlots()[2]->GetTransform().Position(), (Vector3{1.25f, 0.0f, 4.0f}));

    std::vector<int> types;
    for (const auto& group : slots->GetTargetSlotsHandlersList()) {
        types.push_back(group->CharacterType());
        EXPECT_EQ(group->GetSlots().size(), 2u);
    }
    // There is one group for each entry of "targets", in the same order. Types that occur twice
    // are not merged, because each group has only two slots.
    EXPECT_EQ(types, (std::vector<int>{0, 1, 2, 2, 1, 0}));
    // The group in front stands on the target row, whose z the file sets to 6.5.
    EXPECT_EQ(slots->GetTargetSlotsHandler()->GetTransform().Position().z, 6.5f);
}

TEST_F(FullLevelTest, TheDroneRestsAtItsParkPoint) {
    GameObject* rig = level->Find("DroneController");
    ASSERT_NE(rig, nullptr);
    // The rig hangs directly under the level and not under the board.
    EXPECT_EQ(rig->GetParent(), level);
    ASSERT_NE(rig->GetComponent<LevelElements::DroneController>(), nullptr);
    // The world position is the file's parkPoint unchanged, with no offset from the rig or the
    // level.
    EXPECT_EQ(rig->Find(DroneTemplateParts::PARK_POINT)->GetTransform().Position(), (Vector3{5.0f, 0.0f, 1.0f}));
}

TEST_F(LevelTemplateBuilderTest, ASnakeLevelIsMadeOfSnakes) {
    LevelFile file = Level();
    // Only the kind is changed after parsing; board, types and spacing stay those of the sample
    // level.
    file.characterKind = LevelFile::CharacterKind::Snake;
    GameObject* level = Platform::Instantiate(LevelTemplateBuilder().Build(file));
    auto* board = level->GetComponentInChildren<GridManager>();
    int snakes = 0;
    for (const auto& [at, cell] : board->GetGridElements())
        if (cell->HasCharacter()) {
            EXPECT_NE(dynamic_cast<Characters::Snake*>(cell->GetCharacter()), nullptr) << at.x << "," << at.y;
            ++snakes;
        }
    // The sample board has four characters, types 0 to 3. The count also keeps the loop from
    // passing on a board without any.
    EXPECT_EQ(snakes, 4);
    // What a pipe puts down is a snake as well.
    GridElement* empty = board->GetGridElements().Get(1, 2);
    empty->CreateCharacter(2, 0.0f);
    EXPECT_NE(dynamic_cast<Characters::Snake*>(empty->GetCharacter()), nullptr);
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
