#include "elements/Ice.h"

#include <utility>

#include "audio/GameSoundNames.h"
#include "board/Character.h"
#include "board/CharacterAnimator.h"

namespace OrcaWorks::TrailKnot::LevelElements {

Ice::Ice(IceParts parts)
    : LevelElementBase(LevelElementType::Ice),
      topPiece(std::move(parts.topPiece)),
      bottomPiece(std::move(parts.bottomPiece)),
      topParticle(std::move(parts.topParticle)),
      bottomParticle(std::move(parts.bottomParticle)) {}

// Both break effects start switched off, so that each appears only when its layer breaks.
void Ice::OnCreated() {
    SetPartActive(topParticle, false);
    SetPartActive(bottomParticle, false);
}

void Ice::Show() {
    LevelElementBase::Show();
    SetPartActive(topPiece, true);
    SetCharacterAnimationSpeed(0.0f);
    // The ice takes on the colour of the character frozen in it, so the board's colours can be read through it,
    // and the top piece, which hides the character while it stands, its symbol, so they can be told apart
    // without their colours too. Once the top has broken the character shows its own.
    TintWithCharacter(topPiece, TINT_SHARE, true);
    TintWithCharacter(bottomPiece, TINT_SHARE);
}

void Ice::Hide() {
    LevelElementBase::Hide();
    SetCharacterAnimationSpeed(1.0f);
}

void Ice::NeigborDestroyAction(Grids::GridElement* /*vacated*/) {
    if (!isActive) return;
    if (!topBroken) {
        SetPartActive(topPiece, false);
        SetPartActive(topParticle, true);
        topBroken = true;
        PlaySound(Systems::GameSoundNames::ICE_CRACK);
        return;
    }
    PlaySound(Systems::GameSoundNames::ICE_BREAK);
    Hide();
    SetPartActive(bottomParticle, true);
    SetPartActive(bottomPiece, false);
    if (Characters::Character* owner = character.Get()) owner->SetDefaultBehavior();
}

void Ice::SetCharacterAnimationSpeed(float speed) const {
    const Characters::Character* owner = character.Get();
    // An element without a character, or a character without an animator, is left alone.
    if (owner == nullptr) return;
    if (Characters::CharacterAnimator* animator = owner->GetCharacterAnimator()) animator->SetSpeed(speed);
}

}  // namespace OrcaWorks::TrailKnot::LevelElements
