#include "elements/Ice.h"

#include <memory>
#include <utility>

#include "board/Character.h"
#include "board/CharacterAnimator.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"

namespace OrcaWorks::TrailKnot::LevelElements {

Ice::Ice(IceParts parts)
    : LevelElementBase(LevelElementType::Ice),
      topPiece(std::move(parts.topPiece)),
      bottomPiece(std::move(parts.bottomPiece)),
      topParticle(std::move(parts.topParticle)),
      bottomParticle(std::move(parts.bottomParticle)) {}

void Ice::OnCreated() {
    SetPartActive(topParticle, false);
    SetPartActive(bottomParticle, false);
}

void Ice::Show() {
    LevelElementBase::Show();
    SetPartActive(topPiece, true);
    SetCharacterAnimationSpeed(0.0f);
    TintWithCharacter();
}

// The ice takes on the colour of the character frozen in it, so the board's colours can be read through it.
void Ice::TintWithCharacter() const {
    const Characters::Character* owner = character.Get();
    const Platform::MeshRenderer* body =
        owner != nullptr ? owner->GetGameObject().GetComponentInChildren<Platform::MeshRenderer>() : nullptr;
    const std::shared_ptr<Platform::Material> bodyLook = body != nullptr ? body->GetMaterial() : nullptr;
    if (!bodyLook) return;
    for (const Platform::Ref<Platform::GameObject>& piece : {topPiece, bottomPiece}) {
        Platform::GameObject* object = piece.Get();
        Platform::MeshRenderer* renderer =
            object != nullptr ? object->GetComponentInChildren<Platform::MeshRenderer>(true) : nullptr;
        if (renderer == nullptr || !renderer->GetMaterial()) continue;
        // A copy: the ice's own look is shared by every ice of the level.
        auto tinted = std::make_shared<Platform::Material>(*renderer->GetMaterial());
        const Platform::Color own = tinted->color;
        Platform::Color mixed = Platform::Color::Lerp(own, bodyLook->color, TINT_SHARE);
        mixed.a = own.a;
        tinted->color = mixed;
        renderer->SetMaterial(tinted);
    }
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
        return;
    }
    Hide();
    SetPartActive(bottomParticle, true);
    SetPartActive(bottomPiece, false);
    if (Characters::Character* owner = character.Get()) owner->SetDefaultBehavior();
}

void Ice::SetCharacterAnimationSpeed(float speed) const {
    const Characters::Character* owner = character.Get();
    if (owner == nullptr) return;
    if (Characters::CharacterAnimator* animator = owner->GetCharacterAnimator()) animator->SetSpeed(speed);
}

}  // namespace OrcaWorks::TrailKnot::LevelElements
