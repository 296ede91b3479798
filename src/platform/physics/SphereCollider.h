// A ball around the collider's centre. Under a non-uniform scale it stays round, sized by the largest axis.
#pragma once

#include "platform/physics/Collider.h"

namespace OrcaWorks::Platform {

class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

protected:
    std::optional<RaycastHit> Intersect(const Ray& ray) const override;

private:
    float radius = 0.5f;
};

}  // namespace OrcaWorks::Platform
