// A placement snapshot with its three axes.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "util/TransformData.h"

namespace OrcaWorks::Utility {

// Joins a placement snapshot to an up, a right and a forward axis, all held by value. The axes are
// kept as passed in and are not worked out from the snapshot's rotation, so the caller has to
// supply ones that belong together.
class TransformDataWithDirections {
public:
    TransformDataWithDirections() = default;
    constexpr TransformDataWithDirections(const TransformData& transformData_, Platform::Vector3 up_,
                                          Platform::Vector3 right_, Platform::Vector3 forward_)
        : transformData(transformData_), up(up_), right(right_), forward(forward_) {}
    // The order is up, right, forward after the scale. All of them share one type with the scale,
    // so swapped arguments still compile.
    constexpr TransformDataWithDirections(Platform::Vector3 position, Platform::Quaternion rotation,
                                          Platform::Vector3 localScale, Platform::Vector3 up_, Platform::Vector3 right_,
                                          Platform::Vector3 forward_)
        : TransformDataWithDirections(TransformData(position, rotation, localScale), up_, right_, forward_) {}

    constexpr const TransformData& GetTransformData() const { return transformData; }
    constexpr Platform::Vector3 Up() const { return up; }
    constexpr Platform::Vector3 Right() const { return right; }
    constexpr Platform::Vector3 Forward() const { return forward; }

private:
    TransformData transformData;
    // The default axes are the unit directions named by `Vector3`.
    Platform::Vector3 up = Platform::Vector3::Up();
    Platform::Vector3 right = Platform::Vector3::Right();
    Platform::Vector3 forward = Platform::Vector3::Forward();
};

}  // namespace OrcaWorks::Utility
