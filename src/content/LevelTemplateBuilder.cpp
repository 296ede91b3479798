#include "content/LevelTemplateBuilder.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "slots/SlotsHandler.h"

namespace OrcaWorks::TrailKnot::Content {

using Platform::GameObject;
using Platform::Template;

namespace {

constexpr float TILE_FILL = 0.92f;  // tiles leave a thin gap between neighbouring cells
constexpr float TILE_THICKNESS = 0.1f;

void CheckFits(const LevelFile& level, int typeCount) {
    if (level.gridSize.x <= 0 || level.gridSize.y <= 0 ||
        level.cells.size() != static_cast<std::size_t>(level.gridSize.x) * static_cast<std::size_t>(level.gridSize.y))
        throw std::invalid_argument("level '" + level.name + "': the cells do not fill the board");
    for (const LevelFile::Cell& cell : level.cells)
        if (cell.characterType && (*cell.characterType < 0 || *cell.characterType >= typeCount))
            throw std::invalid_argument("level '" + level.name + "': character type " +
                                        std::to_string(*cell.characterType) + " is out of range");
}

}  // namespace

LevelTemplateBuilder::LevelTemplateBuilder(std::shared_ptr<Characters::CharacterDatas> characterDatas)
    : characters(std::move(characterDatas)) {}

Template LevelTemplateBuilder::BuildCellTemplate(const LevelFile& level) const {
    auto tileLook = std::make_shared<Platform::Material>();
    tileLook->name = "Tile";
    tileLook->color = {0.85f, 0.80f, 0.72f, 1.0f};
    const Platform::Vector3 tileScale{level.gridScaleSize.x * TILE_FILL, TILE_THICKNESS,
                                      level.gridScaleSize.y * TILE_FILL};
    // The type of a created character is set when it is made, so one template serves every type.
    Grids::GridElementParts parts;
    parts.characterDatas = characters.CharacterDatas();
    parts.characterTemplate = characters.Build(0);
    return Template(LevelTemplateParts::CELL, [parts, tileLook, tileScale](GameObject& root) {
        GameObject* tile = GameObject::CreateChild(LevelTemplateParts::TILE, root);
        tile->GetTransform().SetLocalPosition({0.0f, -TILE_THICKNESS * 0.5f, 0.0f});
        tile->GetTransform().SetLocalScale(tileScale);
        tile->AddComponent<Platform::MeshRenderer>()->SetMaterial(tileLook);
        root.AddComponent<Grids::GridElement>(parts);
    });
}

Template LevelTemplateBuilder::Build(const LevelFile& level, const Template& slotsTemplate) const {
    CheckFits(level, characters.CharacterDatas()->TypeCount());
    std::map<int, Template> characterTemplates;
    for (const LevelFile::Cell& cell : level.cells)
        if (cell.characterType && !characterTemplates.contains(*cell.characterType))
            characterTemplates.emplace(*cell.characterType, characters.Build(*cell.characterType));
    const Template cellTemplate = BuildCellTemplate(level);

    return Template(level.name, [level, slotsTemplate, cellTemplate, characterTemplates](GameObject& root) {
        GameObject* board = GameObject::CreateChild(LevelTemplateParts::BOARD, root);
        GameObject* grids = GameObject::CreateChild(LevelTemplateParts::GRIDS, *board);
        Platform::Ref<Slots::SlotsHandler> slotsHandler;
        if (slotsTemplate) {
            GameObject* slots = GameObject::CreateChild(LevelTemplateParts::SLOTS, root);
            slotsTemplate.Build(*slots);
            slotsHandler = slots->GetComponentInChildren<Slots::SlotsHandler>(true);
        }

        Grids::GridManagerParts parts;
        parts.slotsHandler = slotsHandler;
        parts.gridSize = level.gridSize;
        parts.gridScaleSize = level.gridScaleSize;
        parts.gridElementTemplate = cellTemplate;
        parts.gridsParent = grids;
        parts.pathOffset = level.pathOffset;
        auto* manager = board->AddComponent<Grids::GridManager>(std::move(parts));
        manager->CreateGrids();

        for (int x = 0; x < level.gridSize.x; ++x) {
            for (int y = 0; y < level.gridSize.y; ++y) {
                const LevelFile::Cell& description = level.At({x, y});
                Grids::GridElement* cell = manager->GetGridElements().Get(x, y);
                if (!description.walkable) {
                    cell->SetWalkable(false);
                    cell->GetGameObject().Find(LevelTemplateParts::TILE)->SetActive(false);  // a hole in the board
                }
                if (!description.characterType) continue;
                GameObject* standing =
                    Platform::Instantiate(characterTemplates.at(*description.characterType), &cell->GetTransform());
                cell->SetCharacter(standing->GetComponent<Characters::Character>());
            }
        }
    });
}

}  // namespace OrcaWorks::TrailKnot::Content
