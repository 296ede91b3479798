// A cylinder with hemispherical ends along one local axis. The height counts the ends; a height below twice
// the radius makes a ball.
#pragma once

#include "platform/physics/Collider.h"

namespace OrcaWorks::Platform {

class CapsuleCollider : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    float Height() const { return height; }
    void SetHeight(float value) { height = value; }
    Axis Direction() const { return direction; }
    void SetDirection(Axis value) { direction = value; }

protected:
    std::optional<RaycastHit> Intersect(const Ray& ray) const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;
};

}  // namespace OrcaWorks::Platform
