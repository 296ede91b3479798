// One cell of the board: its coordinate, whether routes may cross it, and the character or pipe on it.
#pragma once

#include <memory>

#include "board/CharacterDatas.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::TrailKnot::Characters {
class Character;
}

namespace OrcaWorks::TrailKnot::LevelElements {
class LevelElementBase;
}

namespace OrcaWorks::TrailKnot::Grids {

class GridManager;

// What a cell template sets. The character is stored as template data: the cell introduces itself to it when
// it comes into being.
struct GridElementParts {
    std::shared_ptr<Characters::CharacterDatas> characterDatas;
    Platform::Template characterTemplate;  // cloned by CreateCharacter
    Platform::Ref<Characters::Character> character;
    // A pipe standing on the cell. Pipes are level elements, so the cell reaches one through that interface.
    Platform::Ref<LevelElements::LevelElementBase> pipe;
    bool isWalkable = true;
};

class GridElement : public Platform::Component {
public:
    // The pop-in of a character a pipe puts down.
    static constexpr float CREATE_SCALE_DURATION = 0.3f;

    explicit GridElement(GridElementParts parts = {});

    void Init(Platform::Vector2Int value) { gridPos = value; }

    int gridX() const { return gridPos.x; }
    int gridY() const { return gridPos.y; }
    Platform::Vector2Int GridPos() const { return gridPos; }
    Characters::Character* GetCharacter() const;
    LevelElements::LevelElementBase* GetPipe() const;
    bool Selected() const { return selected; }
    bool HasCharacter() const { return GetCharacter() != nullptr; }
    bool HasNotCharacter() const { return !HasCharacter(); }
    // Routes may step here: no character and the walkable flag set. A pipe does not count; its cell stays out of
    // routes through the flag.
    bool IsWalkable() const { return HasNotCharacter() && isWalkable; }
    bool IsSelectAvailable() const;
    // The character's type, or -1 without a character.
    int CharacterType() const;
    // Changes the character's type and look; nothing without a character.
    void SetCharacterType(int type);
    // The largest valid character type.
    int CharacterTypeMax() const;
    LevelElements::LevelElementBase* ActiveLevelElement() const;
    // Stores the element on the character without showing anything; nothing without a character.
    void SetActiveLevelElement(LevelElements::LevelElementBase* element);
    bool HasActiveLevelElement() const { return ActiveLevelElement() != nullptr; }
    bool HasObject() const { return HasCharacter() || GetPipe() != nullptr; }
    // Where in the world a tap at the cell is aimed: its character's centre, else the cell's.
    Platform::Vector3 TapPoint() const;
    const std::shared_ptr<Characters::CharacterDatas>& GetCharacterDatas() const { return characterDatas; }

    // Stores the character, or empties the cell with null. A character learns that this is its cell; a character
    // leaving keeps its reference to the cell.
    void SetCharacter(Characters::Character* value);
    void SetPipe(LevelElements::LevelElementBase* value);
    // Marks the cell and sends GridElementSelectedEvent. Deselect sends nothing.
    void Select();
    void Deselect() { selected = false; }
    void SetWalkable(bool value);
    // The board whose route grid mirrors this cell; it is told of every change to IsWalkable().
    void SetBoard(GridManager* value);
    // Its character is being destroyed: the cell lets go of it now, so the board learns the cell is free.
    void OnCharacterDestroyed(const Characters::Character* destroyed);
    // `vacated`, a neighbouring cell, has just been emptied: the character's level element reacts, or else the
    // pipe does.
    void NeigborDestroyAction(GridElement* vacated);
    // Puts a new character of `type` on this empty cell: it pops in from scale 0 to 1 over
    // CREATE_SCALE_DURATION after `scaleDelay` seconds and cannot be selected until then. An occupied cell or a
    // template without a character is refused with a warning.
    void CreateCharacter(int type, float scaleDelay);

protected:
    void OnCreated() override;

private:
    void WalkabilityChanged() const;

    Platform::Vector2Int gridPos;
    bool isWalkable = true;
    bool selected = false;
    std::shared_ptr<Characters::CharacterDatas> characterDatas;
    Platform::Template characterTemplate;
    Platform::Ref<Characters::Character> character;
    Platform::Ref<LevelElements::LevelElementBase> pipe;
    Platform::Ref<GridManager> board;
};

}  // namespace OrcaWorks::TrailKnot::Grids
