/*
 * Holds what the obstacles share: the link to the character they sit on, the active flag, and
 * helpers that recolour a part or play a sound through that character. The helpers do nothing when
 * the character has gone.
 */
#include "elements/LevelElementBase.h"

#include <memory>
#include <vector>

#include "audio/SoundComponent.h"
#include "board/Character.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/MeshRenderer.h"

namespace OrcaWorks::TrailKnot::LevelElements {

void LevelElementBase::SetCharacterAndShow(Characters::Character* owner) {
    // Set before Show, because an override such as Ice's reads the character to tint its pieces
    // and stop its animation.
    character = owner;
    Show();
}

void LevelElementBase::Show() { isActive = true; }

void LevelElementBase::TintWithCharacter(const Platform::Ref<Platform::GameObject>& piece, float share,
                                         bool withSymbol) const {
    const Characters::Character* owner = character.Get();
    const Platform::MeshRenderer* body =
        owner != nullptr ? owner->GetGameObject().GetComponentInChildren<Platform::MeshRenderer>() : nullptr;
    const std::shared_ptr<Platform::Material> bodyLook = body != nullptr ? body->GetMaterial() : nullptr;
    Platform::GameObject* object = piece.Get();
    Platform::MeshRenderer* renderer = object != nullptr ? object->GetComponent<Platform::MeshRenderer>() : nullptr;
    if (!bodyLook || renderer == nullptr || !renderer->GetMaterial()) return;
    std::vector<std::shared_ptr<Platform::Material>> looks = renderer->GetMaterials();
    for (std::shared_ptr<Platform::Material>& look : looks)
        if (look) look = std::make_shared<Platform::Material>(*look);
    Platform::Material& tinted = *looks.front();
    // Lerp would blend the alpha as well, so it is saved and put back. A channel at 0.2 moving
    // towards 0.7 with a share of 0.6 ends at 0.5.
    const float alpha = tinted.color.a;
    tinted.color = Platform::Color::Lerp(tinted.color, bodyLook->color, share);
    tinted.color.a = alpha;
    // For a piece with a single material, front and back are the same copy, which then carries
    // both the tint and the symbol.
    if (withSymbol && looks.back()) looks.back()->textureName = bodyLook->textureName;
    renderer->SetMaterials(std::move(looks));
}

void LevelElementBase::Hide() {
    isActive = false;
    if (Characters::Character* owner = character.Get()) owner->SetDefaultBehavior();
}

void LevelElementBase::PlaySound(const char* name) const {
    if (const Characters::Character* owner = character.Get())
        Systems::SoundComponent::PlayOn(owner->GetGameObject(), name);
}

}  // namespace OrcaWorks::TrailKnot::LevelElements
