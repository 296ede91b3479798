// Fixture for level-element tests: a registry, a star pool for the walks, characters made from the real
// character template (each carrying the barrel, ice and bomb visuals), and boards made the way levels are.
#pragma once

#include <memory>
#include <vector>

#include "board/Character.h"
#include "board/CharacterDatas.h"
#include "board/GridElement.h"
#include "board/GridElementTapEvent.h"
#include "board/GridManager.h"
#include "content/CharacterTemplateBuilder.h"
#include "content/ElementVisualBuilder.h"
#include "content/LevelFile.h"
#include "content/LevelTemplateBuilder.h"
#include "content/StarTemplateBuilder.h"
#include "elements/LevelElementType.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Template.h"
#include "rewards/StarPoolController.h"
#include "slots/Slot.h"
#include "slots/SlotsHandler.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Testing {

class ElementFixture : public FrameworkTest {
protected:
    using Character = TrailKnot::Characters::Character;
    using GridElement = TrailKnot::Grids::GridElement;
    using GridManager = TrailKnot::Grids::GridManager;
    using LevelElementType = TrailKnot::LevelElements::LevelElementType;
    static constexpr int DEFAULT_TURNS = TrailKnot::LevelElements::BombParts::DEFAULT_TURN_COUNT;

    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        loose = Platform::GameObject::Create("Loose");
        Platform::GameObject::Create("Stars")->AddComponent<TrailKnot::StarPoolController>(
            TrailKnot::Content::StarTemplateBuilder::Build());
    }

    // A character off any board, standing at `position` and carrying `element` from the start.
    Character& Place(LevelElementType element = LevelElementType::None, Platform::Vector3 position = {},
                     int bombTurnCount = DEFAULT_TURNS) {
        return Make(element, bombTurnCount, position, loose->GetTransform());
    }

    // An empty board of `columns` x `rows` cells with `slotCount` waiting slots.
    void SpawnBoard(int columns, int rows, int slotCount) {
        TrailKnot::Content::LevelFile level;
        level.name = "ElementBoard";
        level.gridSize = {columns, rows};
        level.cells.resize(static_cast<std::size_t>(columns * rows));
        const Platform::Template slotArea("Slots", [slotCount](Platform::GameObject& root) {
            std::vector<Platform::Ref<TrailKnot::Slots::Slot>> waiting;
            for (int i = 0; i < slotCount; ++i)
                waiting.emplace_back(
                    Platform::GameObject::CreateChild("Slot", root)->AddComponent<TrailKnot::Slots::Slot>());
            root.AddComponent<TrailKnot::Slots::SlotsHandler>(std::move(waiting));
        });
        Platform::GameObject* copy =
            Platform::Instantiate(TrailKnot::Content::LevelTemplateBuilder().Build(level, slotArea));
        board = copy->GetComponentInChildren<GridManager>();
    }
    // A character carrying `element` put on the board's cell (x, y).
    Character& PutOnCell(int x, int y, LevelElementType element = LevelElementType::None,
                         int bombTurnCount = DEFAULT_TURNS) {
        GridElement* cell = Cell(x, y);
        Character& character = Make(element, bombTurnCount, cell->GetTransform().Position(), cell->GetTransform());
        cell->SetCharacter(&character);
        return character;
    }
    GridElement* Cell(int x, int y) const { return board->GetGridElements().Get(x, y); }
    void Tap(int x, int y) const { TrailKnot::Grids::GridElementTapEvent::Create(Cell(x, y)); }

    // The named part below the character's element object, e.g. Part(c, "Ice", "Top").
    static Platform::GameObject& Part(const Character& character, const char* element, const char* part) {
        return *character.GetGameObject().Find(element)->Find(part);
    }
    static Platform::GameObject& Model(const Character& character) {
        return *character.GetGameObject().Find(TrailKnot::Content::CharacterTemplateParts::MODEL);
    }

    GridManager* board = nullptr;

private:
    Character& Make(LevelElementType element, int bombTurnCount, Platform::Vector3 position,
                    Platform::Transform& parent) {
        Platform::GameObject* copy = Platform::Instantiate(builder.Build(0, element, bombTurnCount), position,
                                                           Platform::Quaternion::Identity(), &parent);
        return *copy->GetComponent<Character>();
    }

    TrailKnot::Content::CharacterTemplateBuilder builder;
    Platform::GameObject* loose = nullptr;
};

}  // namespace OrcaWorks::Testing
