#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "content/LevelFileReader.h"
#include "content/LevelTemplateBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "slots/Slot.h"
#include "slots/SlotsHandler.h"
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

class LevelTemplateBuilderTest : public OrcaWorks::Testing::FrameworkTest {
protected:
    static LevelFile Level() { return LevelFileReader::Parse(LEVEL, "levels/sample.json", 5); }
    static Platform::Template SlotArea() {
        return Platform::Template("SlotArea", [](GameObject& root) {
            root.AddComponent<Slots::SlotsHandler>(std::vector<Platform::Ref<Slots::Slot>>{
                GameObject::CreateChild("Slot", root)->AddComponent<Slots::Slot>()});
        });
    }
};

TEST_F(LevelTemplateBuilderTest, CopyHoldsTheBoardLaidOutColumnByColumnWithItsCharacters) {
    GameObject* level = Platform::Instantiate(LevelTemplateBuilder().Build(Level(), SlotArea()));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetName(), "sample");
    auto* board = level->Find(LevelTemplateParts::BOARD)->GetComponent<GridManager>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetGridSize(), (Vector2Int{3, 3}));
    EXPECT_EQ(board->GetPathOffset(), (Vector3{0.0f, 0.25f, 0.0f}));
    EXPECT_EQ(board->GetSlotsHandler(), level->Find(LevelTemplateParts::SLOTS)->GetComponent<Slots::SlotsHandler>());

    std::vector<Vector2Int> order;
    for (const auto& [key, cell] : board->GetGridElements()) {
        order.push_back(key);
        EXPECT_EQ(cell->GridPos(), key);
        EXPECT_EQ(cell->GetGameObject().GetParent(), level->Find("GridManager/Grids"));
    }
    EXPECT_EQ(order, (std::vector<Vector2Int>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));

    struct Expected {
        Vector2Int cell;
        bool walkable;
        int type;  // -1: no character
    };
    const std::vector<Expected> cells = {
        {{0, 2}, true, 1}, {{1, 2}, true, -1}, {{2, 2}, true, 0},  {{0, 1}, false, -1}, {{1, 1}, true, 3},
        {{2, 1}, true, -1}, {{0, 0}, true, -1}, {{1, 0}, false, -1}, {{2, 0}, true, 2},
    };
    for (const Expected& e : cells) {
        const GridElement* cell = board->GetGridElements().Get(e.cell.x, e.cell.y);
        const std::string name = std::to_string(e.cell.x) + "," + std::to_string(e.cell.y);
        EXPECT_EQ(cell->GetTransform().LocalPosition(),
                  (Vector3{2.0f * static_cast<float>(e.cell.x) - 2.0f, 0.0f, static_cast<float>(e.cell.y) - 1.0f}))
            << name;
        EXPECT_EQ(cell->GetGameObject().Find(LevelTemplateParts::TILE)->IsActiveSelf(), e.walkable) << name;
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
    EXPECT_FALSE(board->GetGridElements().Get(2, 0)->GetCharacter()->IsPathAvailable());
}

TEST_F(LevelTemplateBuilderTest, EveryCopyIsABoardOfItsOwn) {
    const Platform::Template level = LevelTemplateBuilder().Build(Level());
    GameObject* first = Platform::Instantiate(level);
    GameObject* second = Platform::Instantiate(level);
    auto* firstBoard = first->GetComponentInChildren<GridManager>();
    auto* secondBoard = second->GetComponentInChildren<GridManager>();
    EXPECT_EQ(firstBoard->GetSlotsHandler(), nullptr);

    firstBoard->SetCharterNull(firstBoard->GetGridElements().Get(1, 1));
    EXPECT_FALSE(firstBoard->GetGridElements().Get(1, 1)->HasCharacter());
    EXPECT_TRUE(secondBoard->GetGridElements().Get(1, 1)->HasCharacter());
    EXPECT_NE(firstBoard->GetGridElements().Get(0, 0), secondBoard->GetGridElements().Get(0, 0));
}

TEST_F(LevelTemplateBuilderTest, CreatedCharactersComeFromTheLevelsOwnCharacterTemplate) {
    GameObject* level = Platform::Instantiate(LevelTemplateBuilder().Build(Level()));
    GridElement* cell = level->GetComponentInChildren<GridManager>()->GetGridElements().Get(1, 2);
    cell->CreateCharacter(4, 0.0f);
    ASSERT_NE(cell->GetCharacter(), nullptr);
    EXPECT_EQ(cell->CharacterType(), 4);
    EXPECT_EQ(cell->GetCharacter()->GetCharacterDatas().TypeCount(), cell->CharacterTypeMax() + 1);
}

TEST_F(LevelTemplateBuilderTest, DescriptionThatDoesNotFitIsRefusedBeforeAnythingIsMade) {
    LevelFile outOfRange = Level();
    outOfRange.At({0, 0}).characterType = 5;
    LevelFile torn = Level();
    torn.cells.pop_back();
    for (const LevelFile& level : {outOfRange, torn})
        EXPECT_THROW(LevelTemplateBuilder().Build(level), std::invalid_argument);
    EXPECT_TRUE(Platform::Engine::Current().Scenes().GetActiveScene().GetRootObjects().empty());
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
