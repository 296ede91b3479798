// A pooled pick-up dropped on the board by a walking character.
#pragma once

#include <utility>

#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/pool/IPoolable.h"

namespace OrcaWorks::TrailKnot {

class Star : public Platform::Component, public Platform::IPoolable {
public:
    // `sprite` is the visible child object.
    explicit Star(Platform::Ref<Platform::GameObject> sprite) : spriteTransform(std::move(sprite)) {}

    Platform::Vector3 SpritePosition() const;
    bool Collected() const { return collected; }
    bool IsSpriteVisible() const;

    // The star stays spawned, just unseen.
    void HideSprite();
    void SetCollected() { collected = true; }

    // A star put back starts its next use visible and uncollected.
    void OnDespawned() override;

private:
    Platform::Ref<Platform::GameObject> spriteTransform;
    bool collected = false;
};

}  // namespace OrcaWorks::TrailKnot
