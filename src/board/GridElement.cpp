/*
 * Answers questions about one board cell by asking the character standing on it, and falls back to
 * false, -1 or null when there is none. Whatever changes the occupant or the walkable flag ends in
 * WalkabilityChanged, which lets the board keep its route grid in step with the cell.
 * CreateCharacter clones the template, hands the clone to SetCharacter like any other arrival,
 * then lets a tween scale it in and unblock it.
 */
#include "board/GridElement.h"

#include <utility>

#include "board/Character.h"
#include "board/GridElementSelectedEvent.h"
#include "board/GridManager.h"
#include "elements/LevelElementBase.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace OrcaWorks::TrailKnot::Grids {

using Characters::Character;

GridElement::GridElement(GridElementParts parts)
    : isWalkable(parts.isWalkable),
      characterDatas(std::move(parts.characterDatas)),
      characterTemplate(std::move(parts.characterTemplate)),
      character(std::move(parts.character)),
      pipe(std::move(parts.pipe)) {}

Character* GridElement::GetCharacter() const { return character.Get(); }

LevelElements::LevelElementBase* GridElement::GetPipe() const { return pipe.Get(); }

Platform::Vector3 GridElement::TapPoint() const {
    const Characters::Character* standing = GetCharacter();
    return standing != nullptr ? standing->GetTransform().Position() : GetTransform().Position();
}

bool GridElement::IsSelectAvailable() const {
    const Character* occupant = GetCharacter();
    return occupant != nullptr && occupant->IsSelectAvailable();
}

int GridElement::CharacterType() const {
    const Character* occupant = GetCharacter();
    return occupant != nullptr ? occupant->Type() : -1;
}

void GridElement::SetCharacterType(int type) {
    if (Character* occupant = GetCharacter()) occupant->SetType(type);
}

// Types are indices into the material list, so five materials give 4; an empty list gives -1, the
// same as missing data.
int GridElement::CharacterTypeMax() const {
    return characterDatas != nullptr ? static_cast<int>(characterDatas->materials.size()) - 1 : -1;
}

LevelElements::LevelElementBase* GridElement::ActiveLevelElement() const {
    const Character* occupant = GetCharacter();
    return occupant != nullptr ? occupant->ActiveLevelElement() : nullptr;
}

void GridElement::SetActiveLevelElement(LevelElements::LevelElementBase* element) {
    if (Character* occupant = GetCharacter()) occupant->SetActiveLevelElement(element);
}

void GridElement::SetCharacter(Character* value) {
    character = value;
    if (value != nullptr) value->SetGridElement(this);
    WalkabilityChanged();
}

void GridElement::SetWalkable(bool value) {
    isWalkable = value;
    WalkabilityChanged();
}

// Nothing is announced here: the board hears only of changes made after this call.
void GridElement::SetBoard(GridManager* value) { board = value; }

void GridElement::OnCharacterDestroyed(const Character* destroyed) {
    // A character that has left keeps its reference to this cell, so its end must not clear a
    // successor standing here.
    if (GetCharacter() != destroyed) return;
    character = nullptr;
    WalkabilityChanged();
}

void GridElement::WalkabilityChanged() const {
    // Also runs when the result of IsWalkable() stays the same, for example when the flag is
    // cleared under a character.
    if (GridManager* own = board.Get()) own->OnCellWalkabilityChanged(*this);
}

void GridElement::SetPipe(LevelElements::LevelElementBase* value) { pipe = value; }

void GridElement::Select() {
    selected = true;
    GridElementSelectedEvent::Create(this);
}

void GridElement::NeigborDestroyAction(GridElement* vacated) {
    // An occupant takes the call even if it carries no element; the pipe's turn comes only on a
    // cell without a character.
    if (Character* occupant = GetCharacter()) {
        occupant->NeigborDestroyAction(vacated);
    } else if (LevelElements::LevelElementBase* standing = GetPipe()) {
        standing->NeigborDestroyAction(vacated);
    }
}

void GridElement::CreateCharacter(int type, float scaleDelay) {
    const auto refuse = [this](const char* reason) {
        Platform::Log::Warning(
            Platform::Log::Format("Cell {0},{1} {2}; no character is created", gridPos.x, gridPos.y, reason));
    };
    if (HasCharacter()) return refuse("already holds a character");
    if (!characterTemplate) return refuse("has no character template");
    Platform::GameObject* created = Platform::Instantiate(characterTemplate, &GetTransform());
    Character* newcomer = created != nullptr ? created->GetComponent<Character>() : nullptr;
    if (newcomer == nullptr) {
        // The clone is already parented to this cell and would otherwise stay behind as a stray
        // child.
        if (created != nullptr) created->DestroyImmediate();
        return refuse("has a character template without a character");
    }
    // Blocked before the cell takes it, so it is never selectable between SetCharacter and the end
    // of the pop-in.
    newcomer->SetBlocked(true);
    Platform::Transform& placement = newcomer->GetTransform();
    placement.SetPosition(GetTransform().Position());
    newcomer->SetType(type);
    // The cell stops being walkable here, before the delay and the tween have run.
    SetCharacter(newcomer);

    // Set before the tween is made, so the character stays invisible during the delay; with a
    // scaleDelay of 0.2 it becomes selectable after about 0.5 seconds.
    placement.SetLocalScale(Platform::Vector3::Zero());
    // The character may be destroyed before the tween completes; the reference then yields null,
    // where a raw pointer would dangle.
    const Platform::Ref<Character> popping(newcomer);
    Platform::Tweens::Scale(placement, 1.0f, CREATE_SCALE_DURATION)
        .SetEase(Platform::Ease::OutBack)
        .SetDelay(scaleDelay)
        .OnComplete([popping] {
            if (Character* done = popping.Get()) done->SetBlocked(false);
        });
}

// The character stored in a template learns its cell as the cell comes into being.
void GridElement::OnCreated() { SetCharacter(GetCharacter()); }

}  // namespace OrcaWorks::TrailKnot::Grids
