/*
 * Swaps an intact model for pieces that fly apart when a neighbour is vacated, then returns the
 * character to its default behaviour. The signal arrives in NeigborDestroyAction, which acts only
 * while the element is active and leaves sound, models and motion to BreakBarrel. The shrinking
 * tweens carry the barrel as their target, so OnDisabled can end them together.
 */
#include "elements/Barrel.h"

#include <utility>

#include "audio/GameSoundNames.h"
#include "board/Character.h"
#include "platform/physics/ForceMode.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace OrcaWorks::TrailKnot::LevelElements {

Barrel::Barrel(BarrelParts parts)
    : LevelElementBase(LevelElementType::Barrel),
      fullModel(std::move(parts.fullModel)),
      fracture(std::move(parts.fracture)),
      fractures(std::move(parts.fractures)),
      scaleDuration(parts.scaleDuration),
      scaleEase(std::move(parts.scaleEase)),
      explosionForce(parts.explosionForce),
      explosionUpwardModifier(parts.explosionUpwardModifier) {}

void Barrel::NeigborDestroyAction(Grids::GridElement* /*vacated*/) {
    if (!isActive) return;
    BreakBarrel();
    // The barrel stays in force, but the character no longer forwards signals: its active element is cleared.
    if (Characters::Character* owner = character.Get()) owner->SetDefaultBehavior();
}

void Barrel::BreakBarrel() {
    // Without this, a second call would play the sound again and push the flying pieces once more.
    if (broken) return;
    broken = true;
    PlaySound(Systems::GameSoundNames::BARREL_OPEN);
    SetPartActive(fullModel, false);
    SetPartActive(fracture, true);
    const Platform::Vector3 centre = GetTransform().Position();
    for (const Platform::Ref<Platform::Rigidbody>& piece : fractures) {
        Platform::Rigidbody* body = piece.Get();
        // An empty reference is passed over, and the remaining pieces still burst.
        if (body == nullptr) continue;
        Platform::Tweens::Scale(body->GetTransform(), 0.0f, scaleDuration).SetEase(scaleEase).SetTarget(this);
        body->AddExplosionForce(explosionForce, centre, EXPLOSION_RADIUS, explosionUpwardModifier,
                                Platform::ForceMode::VelocityChange);
    }
}

void Barrel::OnDisabled() { Platform::TweenManager::Current().Kill(this); }

}  // namespace OrcaWorks::TrailKnot::LevelElements
