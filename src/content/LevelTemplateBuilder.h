// Turns a level description into the level's template: the board with its cells and characters, and the slot
// area it sends characters to.
#pragma once

#include <memory>

#include "board/CharacterDatas.h"
#include "content/CharacterTemplateBuilder.h"
#include "content/LevelFile.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::TrailKnot::Content {

// Object names inside a level copy, for tools and tests that look parts up.
struct LevelTemplateParts {
    static constexpr const char* BOARD = "GridManager";
    static constexpr const char* GRIDS = "Grids";
    static constexpr const char* SLOTS = "Slots";
    static constexpr const char* CELL = "GridElement";
    static constexpr const char* TILE = "Tile";
};

class LevelTemplateBuilder {
public:
    // Without data the default palette is used.
    explicit LevelTemplateBuilder(std::shared_ptr<Characters::CharacterDatas> characterDatas = {});

    // The template of `level`, named after it. A copy holds, under its root, the board object (a GridManager
    // with every cell laid out column by column, each character standing in its cell) and the slot area built
    // from `slotsTemplate`, whose SlotsHandler the board sends characters to; without one the board has no
    // slots. `level` must fit this builder's character types, as the reader checks: a description that does not
    // is refused with std::invalid_argument before anything is made.
    Platform::Template Build(const LevelFile& level, const Platform::Template& slotsTemplate = {}) const;

    const CharacterTemplateBuilder& Characters() const { return characters; }

private:
    Platform::Template BuildCellTemplate(const LevelFile& level) const;

    CharacterTemplateBuilder characters;
};

}  // namespace OrcaWorks::TrailKnot::Content
