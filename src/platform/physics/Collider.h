// Base of the shapes that ray casts can hit. A collider takes part in queries while it is active and enabled.
#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/physics/RaycastHit.h"

namespace OrcaWorks::Platform {

class Collider : public Component {
public:
    // The shape's centre in the object's local space.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { center = value; }

    // Where `ray` first enters this shape within `maxDistance`, placed by the object's world transform.
    // None while the collider is not active and enabled, and when the ray starts inside the shape: a query
    // only reports surfaces it crosses from outside.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

protected:
    // Shapes that override these must call them: they add the collider to the queries and take it out.
    void OnEnabled() override;
    void OnDisabled() override;

    // The entry point of `ray` (unit direction) in world space, ignoring any length limit; `collider`
    // is filled in by Raycast.
    virtual std::optional<RaycastHit> Intersect(const Ray& ray) const = 0;

private:
    Vector3 center;
};

}  // namespace OrcaWorks::Platform
