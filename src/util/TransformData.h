// A snapshot of a placement: position, rotation and scale.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Utility {

// Keeps position, rotation and scale as separate values behind getters that return copies. With no
// setters, a snapshot changes only when a whole new one is assigned.
class TransformData {
public:
    constexpr TransformData() = default;
    constexpr TransformData(Platform::Vector3 position_, Platform::Quaternion rotation_, Platform::Vector3 scale_)
        : position(position_), rotation(rotation_), scale(scale_) {}

    constexpr Platform::Vector3 Position() const { return position; }
    constexpr Platform::Quaternion Rotation() const { return rotation; }
    constexpr Platform::Vector3 Scale() const { return scale; }

private:
    Platform::Vector3 position;
    Platform::Quaternion rotation;
    // The scale starts at one, so a default snapshot stands for full size.
    Platform::Vector3 scale = Platform::Vector3::One();
};

}  // namespace OrcaWorks::Utility
