// A placement snapshot with the ray it faces along.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "util/TransformData.h"

namespace OrcaWorks::Utility {

// Pairs a placement snapshot with one ray, both held by value and handed out by const reference.
// The constructors funnel into the one that takes a snapshot and a finished ray, so the members
// are set in one place. The getters' references last only as long as this object.
class TransformDataWithDirection {
public:
    TransformDataWithDirection() = default;
    // The ray is stored as given; nothing checks that it starts at the snapshot's position.
    TransformDataWithDirection(const TransformData& transformData_, const Platform::Ray& ray_)
        : transformData(transformData_), ray(ray_) {}
    // The ray starts at the snapshot's position and points along `forward`.
    TransformDataWithDirection(const TransformData& transformData_, Platform::Vector3 forward)
        : TransformDataWithDirection(transformData_, Platform::Ray(transformData_.Position(), forward)) {}
    TransformDataWithDirection(Platform::Vector3 position, Platform::Quaternion rotation, Platform::Vector3 localScale,
                               const Platform::Ray& ray_)
        : TransformDataWithDirection(TransformData(position, rotation, localScale), ray_) {}
    // Passes through the `forward` overload, so a position of (1, 2, 3) also becomes the ray's
    // origin.
    TransformDataWithDirection(Platform::Vector3 position, Platform::Quaternion rotation, Platform::Vector3 localScale,
                               Platform::Vector3 forward)
        : TransformDataWithDirection(TransformData(position, rotation, localScale), forward) {}

    const TransformData& GetTransformData() const { return transformData; }
    const Platform::Ray& GetRay() const { return ray; }

private:
    TransformData transformData;
    Platform::Ray ray;
};

}  // namespace OrcaWorks::Utility
