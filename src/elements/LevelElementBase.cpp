/*
 * Supplies the common show and hide steps that derived elements extend.
 */
#include "elements/LevelElementBase.h"

#include "board/Character.h"

namespace OrcaWorks::TrailKnot::LevelElements {

void LevelElementBase::SetCharacterAndShow(Characters::Character* owner) {
    // Stored before Show, since an override of it may already need the character.
    character = owner;
    Show();
}

void LevelElementBase::Show() { isActive = true; }

void LevelElementBase::Hide() {
    isActive = false;
    if (Characters::Character* owner = character.Get()) owner->SetDefaultBehavior();
}

}  // namespace OrcaWorks::TrailKnot::LevelElements
