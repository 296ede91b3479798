// The engine's physics state: the colliders that queries consider, the bodies it moves, and gravity.
#pragma once

#include <vector>

#include "platform/engine/EngineModule.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Platform {

class Collider;
class Rigidbody;

// Colliders and bodies add themselves while active and enabled, so the lists never hold a disabled or
// destroyed one. Bodies move in the update phase, after the components' own updates, by game time.
class PhysicsWorld : public EngineModule {
public:
    const std::vector<Collider*>& Colliders() const { return colliders; }
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    Vector3 Gravity() const { return gravity; }
    void SetGravity(Vector3 value) { gravity = value; }

    void OnFramePhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    std::vector<Collider*> colliders;  // in the order they were enabled, so ties in distance repeat exactly
    std::vector<Rigidbody*> bodies;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
};

}  // namespace OrcaWorks::Platform
