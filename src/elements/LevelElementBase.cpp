#include "elements/LevelElementBase.h"

#include "audio/SoundComponent.h"
#include "board/Character.h"

namespace OrcaWorks::TrailKnot::LevelElements {

void LevelElementBase::SetCharacterAndShow(Characters::Character* owner) {
    character = owner;
    Show();
}

void LevelElementBase::Show() { isActive = true; }

void LevelElementBase::Hide() {
    isActive = false;
    if (Characters::Character* owner = character.Get()) owner->SetDefaultBehavior();
}

void LevelElementBase::PlaySound(const char* name) const {
    if (const Characters::Character* owner = character.Get())
        Systems::SoundComponent::PlayOn(owner->GetGameObject(), name);
}

}  // namespace OrcaWorks::TrailKnot::LevelElements
