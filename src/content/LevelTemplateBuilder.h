// Turns a level description into the level's template: the board with its cells, characters, level elements
// and pipes, the slot area it sends characters to, and the drone.
#pragma once

#include <memory>
#include <optional>

#include "board/CharacterDatas.h"
#include "content/CharacterTemplateBuilder.h"
#include "content/LevelFile.h"
#include "content/SlotAreaBuilder.h"
#include "content/SnakeTemplateBuilder.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::TrailKnot::Content {

// Object names inside a level copy, for tools and tests that look parts up.
struct LevelTemplateParts {
    static constexpr const char* BOARD = "GridManager";
    static constexpr const char* GRIDS = "Grids";
    static constexpr const char* SLOTS = "Slots";
    static constexpr const char* CELL = "GridElement";
    static constexpr const char* TILE = "Tile";
    static constexpr float CELL_COLLIDER_THICKNESS = 0.1f;  // the cell's box, just below its surface
};

class LevelTemplateBuilder {
public:
    // Without data the default palette is used. Data for a level file comes from CharacterDatasBuilder.
    explicit LevelTemplateBuilder(std::shared_ptr<Characters::CharacterDatas> characterDatas = {});

    // The template of `level`, named after it. A copy holds, under its root:
    // - the board object (a GridManager) with every cell laid out column by column, each cell with a box
    //   collider at its surface and the tile it stands on, each character (base or snake, as the level says) in
    //   its cell under its ice, barrel or bomb, each pipe in its cell, whose tile stays while it is closed;
    // - the slot area (SlotAreaBuilder) with the level's waiting slots and its target groups, made from
    //   `level.targets` when the copy first becomes active;
    // - the drone rig (DroneTemplateBuilder) when the level has a drone.
    // `level` must fit this builder's character types, as the reader checks: a description that does not is
    // refused with std::invalid_argument before anything is made.
    Platform::Template Build(const LevelFile& level) const;
    // The same with `slotArea` built in place of the level's slot area, for boards tested on their own; its
    // SlotsHandler is the one the board sends characters to. An empty template leaves the board without slots.
    Platform::Template Build(const LevelFile& level, const Platform::Template& slotArea) const;
    // The slot area `level` describes; without data its groups take the default palette.
    static SlotAreaLayout SlotAreaLayoutOf(const LevelFile& level,
                                           std::shared_ptr<Characters::CharacterDatas> characterDatas = {});

private:
    // Without `slotArea` the level's own slot area is made.
    Platform::Template Build(const LevelFile& level, std::optional<Platform::Template> slotArea) const;
    Platform::Template BuildCharacter(const LevelFile& level, int type, LevelElements::LevelElementType element,
                                      int bombTurnCount) const;
    Platform::Template BuildCellTemplate(const LevelFile& level) const;

    CharacterTemplateBuilder characters;
    SnakeTemplateBuilder snakes;
};

}  // namespace OrcaWorks::TrailKnot::Content
