/*
 * Pushes change the velocity at once, and Step later turns velocity and spin into movement of the
 * transform. The PhysicsWorld calls Step while the body is enabled.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace OrcaWorks::Platform {

namespace {
// Keeps the division by mass in AddForce away from zero.
constexpr float MIN_MASS = 1e-7f;
}

void Rigidbody::SetMass(float value) { mass = std::max(value, MIN_MASS); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    velocity += mode == ForceMode::VelocityChange ? force : force / mass;
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
    const Vector3 body = GetTransform().Position();
    float falloff = 1.0f;
    if (radius > 0.0f) {
        const float distance = Vector3::Distance(body, position);
        if (distance > radius) return;
        // At distance 4 with radius 10, 0.6 of the force remains.
        falloff = 1.0f - distance / radius;
    }
    // Only the direction uses the lowered centre; the falloff above is measured from the real one.
    Vector3 direction = (body - (position - Vector3::Up() * upwardsModifier)).Normalized();
    if (direction == Vector3::Zero()) direction = Vector3::Up();  // a body at the very centre goes up
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::OnEnabled() { Engine::Current().GetModule<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisabled() { Engine::Current().GetModule<PhysicsWorld>().Remove(*this); }

void Rigidbody::Step(float dt, Vector3 gravity) {
    if (isKinematic) return;
    // Gravity is added before the move, so it already counts in this step: from rest with dt 0.1,
    // the body falls 0.0981 under the default gravity.
    if (useGravity) velocity += gravity * dt;
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + velocity * dt);
    const float speed = angularVelocity.Magnitude();
    // Without spin there is no axis to turn about. Multiplying on the left turns the body about a
    // world axis.
    if (speed > 0.0f)
        t.SetRotation(Quaternion::AngleAxis(speed * dt * Mathf::RAD_TO_DEG, angularVelocity) * t.Rotation());
}

}  // namespace OrcaWorks::Platform
