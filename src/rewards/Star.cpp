/*
 * Handles a star's visible child apart from the star itself, so the child can be hidden while the
 * star stays spawned, and restores the starting state on return to the pool.
 */
#include "rewards/Star.h"

namespace OrcaWorks::TrailKnot {

Platform::Vector3 Star::SpritePosition() const {
    const Platform::GameObject* sprite = spriteTransform.Get();
    // Once the child is gone, the star's own position stands in.
    return sprite != nullptr ? sprite->GetTransform().Position() : GetTransform().Position();
}

bool Star::IsSpriteVisible() const {
    const Platform::GameObject* sprite = spriteTransform.Get();
    return sprite != nullptr && sprite->IsActiveSelf();
}

void Star::HideSprite() {
    if (Platform::GameObject* sprite = spriteTransform.Get()) sprite->SetActive(false);
}

void Star::OnDespawned() {
    collected = false;
    if (Platform::GameObject* sprite = spriteTransform.Get()) sprite->SetActive(true);
}

}  // namespace OrcaWorks::TrailKnot
