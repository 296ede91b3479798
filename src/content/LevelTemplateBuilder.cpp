#include "content/LevelTemplateBuilder.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "content/DroneTemplateBuilder.h"
#include "content/PipeTemplateBuilder.h"
#include "content/SlotAreaBuilder.h"
#include "elements/Bomb.h"
#include "elements/Pipe.h"
#include "flow/LevelData.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"
#include "services/GameCameras.h"
#include "slots/SlotsHandler.h"

namespace OrcaWorks::TrailKnot::Content {

using LevelElements::LevelElementType;
using Platform::GameObject;
using Platform::Template;
using Platform::Vector2Int;

namespace {

constexpr float TILE_FILL = 0.92f;  // tiles leave a thin gap between neighbouring cells
constexpr float TILE_THICKNESS = 0.1f;

// What tells one character template of a level from another: type, element and the bomb's moves. Every
// character carries a bomb, shown or not, so one without keeps the bomb's default count.
using CharacterKey = std::tuple<int, LevelElementType, int>;

// The cell must have a character type, as it is dereferenced unchecked. Type 2 bombs with 3 and 5
// moves get two keys, while type 2 cells without a bomb share one key whatever their bombTurnCount
// says.
CharacterKey KeyOf(const LevelFile::Cell& cell) {
    const bool bomb = cell.element == LevelElementType::Bomb;
    return {*cell.characterType, cell.element,
            bomb ? cell.bombTurnCount : LevelElements::BombParts::DEFAULT_TURN_COUNT};
}

// The reader refuses all of these with their place in the file; a description made in code is held to the same
// rules where breaking them would break the build or the board.
void CheckFits(const LevelFile& level, int typeCount) {
    const auto refuse = [&](const std::string& what) {
        throw std::invalid_argument("level '" + level.name + "': " + what);
    };
    // With 6 types, 5 passes and 6 is refused.
    const auto checkType = [&](int type) {
        if (type < 0 || type >= typeCount) refuse("character type " + std::to_string(type) + " is out of range");
    };
    // The signs are tested first, since a negative size would turn into a huge number in the
    // casts. The casts come before the product so that it is not computed in int. A 4 by 5 board
    // needs exactly 20 cells, and the loops in Build count on that when they look up each
    // position.
    if (level.gridSize.x <= 0 || level.gridSize.y <= 0 ||
        level.cells.size() != static_cast<std::size_t>(level.gridSize.x) * static_cast<std::size_t>(level.gridSize.y))
        refuse("the cells do not fill the board");
    for (const LevelFile::Cell& cell : level.cells) {
        if (!cell.characterType) {
            if (cell.element != LevelElementType::None) refuse("a level element stands on a cell without a character");
            continue;
        }
        checkType(*cell.characterType);
        if (cell.element == LevelElementType::Pipe) refuse("a pipe is not a character's element");
        if (cell.element == LevelElementType::Bomb && cell.bombTurnCount < 1) refuse("a bomb counts no move");
    }
    std::set<Vector2Int> pipeCells;
    for (const LevelFile::Pipe& pipe : level.pipes) {
        // The order of the tests matters: Contains guards the lookup by At, and the insert comes
        // last and fails when an earlier pipe has already claimed the cell.
        if (!level.Contains(pipe.cell) || level.At(pipe.cell).characterType || !pipeCells.insert(pipe.cell).second)
            refuse("a pipe needs a cell of its own on the board");
        if (pipe.queue.empty()) refuse("a pipe has nothing to release");
        for (int type : pipe.queue) checkType(type);
    }
    // An empty target list passes here; LevelLoader::Build is the one that refuses it.
    for (int type : level.targets) checkType(type);
    if (level.slots.waiting < 1 || level.slots.targetSlots < 1) refuse("the slot area needs waiting and target slots");
}

// How far the next group waits behind the front one when in line, in slot spacings: a group's depth and half
// of it again as the gap between them.
constexpr float NEXT_GROUP_RISE_SLOTS = 1.5f;

// The next group waits in line behind the front one when that lets the board be drawn larger than with the next
// group beside it, where it widens the frame to its side: on a board narrower than the two groups side by side
// that is short enough to take the height. A tall board keeps the next group beside, as wide as it is anyway.
float NextGroupRise(const LevelFile& level) {
    const float slotSpacing = level.slots.slotSpacing;
    const float groupHalf = 0.5f * static_cast<float>(level.slots.targetSlots - 1) * slotSpacing;
    const float rowsHalf = std::max(0.5f * static_cast<float>(level.slots.waiting - 1) * slotSpacing, groupHalf);
    const float boardHalf = 0.5f * static_cast<float>(level.gridSize.x - 1) * level.gridScaleSize.x;
    const float depth = level.TargetRowZ() + level.TopRowZ();  // from the bottom row's centre to the front group
    const float rise = NEXT_GROUP_RISE_SLOTS * slotSpacing;
    const float beside = Systems::GameCameras::DefaultScreenScale(
        std::max({boardHalf, rowsHalf, level.GroupSpacing() + groupHalf}), depth, level.gridScaleSize);
    const float inLine =
        Systems::GameCameras::DefaultScreenScale(std::max(boardHalf, rowsHalf), depth + rise, level.gridScaleSize);
    return inLine > beside ? rise : 0.0f;
}

}  // namespace

SlotAreaLayout LevelTemplateBuilder::SlotAreaLayoutOf(const LevelFile& level,
                                                      std::shared_ptr<Characters::CharacterDatas> characterDatas) {
    SlotAreaLayout layout;
    layout.waitingSlotCount = level.slots.waiting;
    layout.targetSlotCount = level.slots.targetSlots;
    layout.waitingRowZ = level.WaitingRowZ();
    layout.targetRowZ = level.TargetRowZ();
    layout.slotSpacing = level.slots.slotSpacing;
    layout.entranceLength = level.slots.entranceLength;
    layout.targetSlotsHandlersSpace = level.GroupSpacing();
    layout.nextGroupRise = NextGroupRise(level);
    layout.characterDatas = std::move(characterDatas);
    return layout;
}

// The parameter has been moved from by the time `snakes` is set up, so its data is fetched back
// from `characters`. Members are initialised in the order of their declaration, so `characters`
// has to be declared before `snakes`.
LevelTemplateBuilder::LevelTemplateBuilder(std::shared_ptr<Characters::CharacterDatas> characterDatas)
    : characters(std::move(characterDatas)), snakes(characters.CharacterDatas()) {}

// The kind is a setting of the whole level, so a board does not mix snakes with ordinary
// characters.
Template LevelTemplateBuilder::BuildCharacter(const LevelFile& level, int type, LevelElementType element,
                                              int bombTurnCount) const {
    return level.characterKind == LevelFile::CharacterKind::Snake ? snakes.Build(type, element, bombTurnCount)
                                                                  : characters.Build(type, element, bombTurnCount);
}

Template LevelTemplateBuilder::BuildCellTemplate(const LevelFile& level) const {
    // The closure below keeps this one material and hands it to each tile, so changing it would
    // change the look of them all.
    auto tileLook = std::make_shared<Platform::Material>();
    tileLook->name = "Tile";
    tileLook->color = {0.85f, 0.80f, 0.72f, 1.0f};
    // Only the tile is shrunk; the collider spans the full cell. With a cell scale of 2 the tile
    // is 1.84 wide, which leaves 0.16 between neighbours.
    const Platform::Vector3 tileScale{level.gridScaleSize.x * TILE_FILL, TILE_THICKNESS,
                                      level.gridScaleSize.y * TILE_FILL};
    const Platform::Vector3 colliderSize{level.gridScaleSize.x, LevelTemplateParts::CELL_COLLIDER_THICKNESS,
                                         level.gridScaleSize.y};
    // The type of a created character is set when it is made, so one template serves every type.
    Grids::GridElementParts parts;
    parts.characterDatas = characters.CharacterDatas();
    parts.characterTemplate =
        BuildCharacter(level, 0, LevelElementType::None, LevelElements::BombParts::DEFAULT_TURN_COUNT);
    return Template(LevelTemplateParts::CELL, [parts, tileLook, tileScale, colliderSize](GameObject& root) {
        // The tile is a child of its own so that Build can switch it off for a hole while the cell
        // and its collider stay.
        GameObject* tile = GameObject::CreateChild(LevelTemplateParts::TILE, root);
        // Lowered by half its thickness, a tile centred on its origin has its top at the cell's
        // height 0; the collider below is lowered in the same way.
        tile->GetTransform().SetLocalPosition({0.0f, -TILE_THICKNESS * 0.5f, 0.0f});
        tile->GetTransform().SetLocalScale(tileScale);
        tile->AddComponent<Platform::MeshRenderer>()->SetMaterial(tileLook);
        // What a pipe's downward ray finds its spawn cell by.
        auto* collider = root.AddComponent<Platform::BoxCollider>();
        collider->SetSize(colliderSize);
        collider->SetCenter({0.0f, -LevelTemplateParts::CELL_COLLIDER_THICKNESS * 0.5f, 0.0f});
        root.AddComponent<Grids::GridElement>(parts);
    });
}

Template LevelTemplateBuilder::Build(const LevelFile& level) const { return Build(level, std::nullopt); }

// The explicit optional selects the overload below. Passing the template on as it is would match
// this same overload again and recurse without end.
Template LevelTemplateBuilder::Build(const LevelFile& level, const Template& slotArea) const {
    return Build(level, std::optional<Template>(slotArea));
}

Template LevelTemplateBuilder::Build(const LevelFile& level, std::optional<Template> slotArea) const {
    CheckFits(level, characters.CharacterDatas()->TypeCount());
    std::map<CharacterKey, Template> characterTemplates;
    for (const LevelFile::Cell& cell : level.cells)
        if (cell.characterType && !characterTemplates.contains(KeyOf(cell))) {
            const auto [type, element, bombTurnCount] = KeyOf(cell);
            characterTemplates.emplace(KeyOf(cell), BuildCharacter(level, type, element, bombTurnCount));
        }
    std::vector<std::pair<Vector2Int, Template>> pipes;
    for (const LevelFile::Pipe& pipe : level.pipes)
        pipes.emplace_back(pipe.cell, PipeTemplateBuilder::Build(pipe.queue, pipe.facing, level.gridScaleSize));
    const Template drone = level.drone ? DroneTemplateBuilder::Build(level.drone->parkPoint) : Template();
    const Template cellTemplate = BuildCellTemplate(level);
    // The groups come from the level itself, so that a copy is complete wherever it is made.
    auto groups = std::make_shared<Systems::LevelData>();
    groups->targetTypes = level.targets;
    const SlotAreaLayout layout = SlotAreaLayoutOf(level, characters.CharacterDatas());

    return Template(level.name, [level, slotArea = std::move(slotArea), layout, groups, cellTemplate,
                                 characterTemplates, pipes, drone](GameObject& root) {
        GameObject* board = GameObject::CreateChild(LevelTemplateParts::BOARD, root);
        GameObject* grids = GameObject::CreateChild(LevelTemplateParts::GRIDS, *board);
        Platform::Ref<Slots::SlotsHandler> slotsHandler;
        if (!slotArea) {
            Slots::SlotsHandler* handler = SlotAreaBuilder::Build(root, layout);
            handler->SetLevelData(groups);
            slotsHandler = handler;
        } else if (*slotArea) {
            GameObject* slots = GameObject::CreateChild(LevelTemplateParts::SLOTS, root);
            slotArea->Build(*slots);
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

        std::set<Vector2Int> pipeCells;
        for (const auto& [cell, pipe] : pipes) pipeCells.insert(cell);
        for (int x = 0; x < level.gridSize.x; ++x) {
            for (int y = 0; y < level.gridSize.y; ++y) {
                const LevelFile::Cell& description = level.At({x, y});
                Grids::GridElement* cell = manager->GetGridElements().Get(x, y);
                if (!description.walkable) {
                    cell->SetWalkable(false);
                    // A hole in the board; a pipe's cell keeps its tile, as it opens once the pipe has emptied.
                    if (!pipeCells.contains({x, y}))
                        cell->GetGameObject().Find(LevelTemplateParts::TILE)->SetActive(false);
                }
                if (!description.characterType) continue;
                GameObject* standing =
                    Platform::Instantiate(characterTemplates.at(KeyOf(description)), &cell->GetTransform());
                cell->SetCharacter(standing->GetComponent<Characters::Character>());
            }
        }
        for (const auto& [at, pipe] : pipes) {
            Grids::GridElement* cell = manager->GetGridElements().Get(at.x, at.y);
            cell->SetWalkable(false);
            cell->SetPipe(Platform::Instantiate(pipe, &cell->GetTransform())->GetComponent<LevelElements::Pipe>());
        }
        if (drone) Platform::Instantiate(drone, &root.GetTransform());
    });
}

}  // namespace OrcaWorks::TrailKnot::Content
