/*
 * Reads a transform once and returns its values as a snapshot. Three base readers choose which
 * position, rotation and scale to take, and the variants with a ray or axes call one of these and
 * add directions from the same transform.
 */
#include "util/TransformExtentions.h"

namespace OrcaWorks::Utility {
namespace {

// The braces fill the constructor in its order of up, right, forward; keep the two in step.
TransformDataWithDirections WithAxes(const TransformData& data, const Platform::Transform& t) {
    return {data, t.Up(), t.Right(), t.Forward()};
}

}  // namespace

TransformData TransformExtentions::GetTransformData(const Platform::Transform& t) {
    return {t.Position(), t.Rotation(), t.LocalScale()};
}

TransformData TransformExtentions::GetLocalTransformData(const Platform::Transform& t) {
    // There is no separate local choice for scale: this reader and `GetTransformData` both take
    // `LocalScale()`.
    return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
}

TransformData TransformExtentions::GetTransformDataWithLossyScale(const Platform::Transform& t) {
    return {t.Position(), t.Rotation(), t.LossyScale()};
}

TransformDataWithDirection TransformExtentions::GetTransformDataWithDirection(const Platform::Transform& t) {
    return {GetTransformData(t), t.Forward()};
}

TransformDataWithDirection TransformExtentions::GetLocalTransformDataWithDirection(const Platform::Transform& t) {
    // The ray's origin is the local position, while its direction is still the transform's own
    // `Forward()`.
    return {GetLocalTransformData(t), t.Forward()};
}

TransformDataWithDirection TransformExtentions::GetTransformDataWithDirectionAndLossyScale(
    const Platform::Transform& t) {
    return {GetTransformDataWithLossyScale(t), t.Forward()};
}

TransformDataWithDirections TransformExtentions::GetTransformDataWithDirections(const Platform::Transform& t) {
    return WithAxes(GetTransformData(t), t);
}

TransformDataWithDirections TransformExtentions::GetLocalTransformDataWithDirections(const Platform::Transform& t) {
    return WithAxes(GetLocalTransformData(t), t);
}

TransformDataWithDirections TransformExtentions::GetTransformDataWithDirectionsAndLossyScale(
    const Platform::Transform& t) {
    return WithAxes(GetTransformDataWithLossyScale(t), t);
}

}  // namespace OrcaWorks::Utility
