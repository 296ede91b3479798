// A simple moving body for visual effects: velocity, spin and gravity, no collisions.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/physics/ForceMode.h"

namespace OrcaWorks::Platform {

// While active and enabled and not kinematic, the body moves its object's transform every frame by game
// time (so the time scale slows it), after the components' updates. Kinematic bodies ignore pushes and are
// moved only by whoever sets their transform.
class Rigidbody : public Component {
public:
    // Kept positive.
    float Mass() const { return mass; }
    void SetMass(float value);
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value) { velocity = value; }
    // Radians per second about a world axis.
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vector3 value) { angularVelocity = value; }
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value) { isKinematic = value; }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Impulse);
    // A burst from `position`: pushes the body away from it, at full `force` at the centre falling linearly
    // to nothing at `radius` (a radius of 0 or less reaches everywhere at full force). The push direction
    // starts from `upwardsModifier` below the centre, which lifts bodies beside it.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Impulse);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    void Step(float dt, Vector3 gravity);

    float mass = 1.0f;
    Vector3 velocity;
    Vector3 angularVelocity;
    bool useGravity = true;
    bool isKinematic = false;
};

}  // namespace OrcaWorks::Platform
