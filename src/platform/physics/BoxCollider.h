// A box around the collider's centre, aligned with the object's local axes and stretched by its scale.
#pragma once

#include "platform/physics/Collider.h"

namespace OrcaWorks::Platform {

class BoxCollider : public Collider {
public:
    // Edge lengths in local space.
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { size = value; }

protected:
    std::optional<RaycastHit> Intersect(const Ray& ray) const override;

private:
    Vector3 size = Vector3::One();
};

}  // namespace OrcaWorks::Platform
