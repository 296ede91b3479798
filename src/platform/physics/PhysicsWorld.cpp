/*
 * Keeps plain pointers to the enabled colliders and bodies, owning none of them, and steps the
 * bodies once per update phase.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"

namespace OrcaWorks::Platform {

void PhysicsWorld::Add(Collider& collider) { colliders.push_back(&collider); }

// Erasing keeps the order of the rest, which decides ties between hits.
void PhysicsWorld::Remove(Collider& collider) { std::erase(colliders, &collider); }

void PhysicsWorld::Add(Rigidbody& body) { bodies.push_back(&body); }

void PhysicsWorld::Remove(Rigidbody& body) { std::erase(bodies, &body); }

void PhysicsWorld::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Update) return;
    const float dt = Time::DeltaTime();
    // Nothing moves while game time stands still.
    if (dt <= 0.0f) return;
    for (Rigidbody* body : bodies) body->Step(dt, gravity);
}

void PhysicsWorld::OnShutdown() {
    colliders.clear();
    bodies.clear();
}

}  // namespace OrcaWorks::Platform
