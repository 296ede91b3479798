// Snapshots of a transform's placement.
#pragma once

#include "platform/objects/Transform.h"
#include "util/TransformData.h"
#include "util/TransformDataWithDirection.h"
#include "util/TransformDataWithDirections.h"

namespace OrcaWorks::Utility {

// World values are the transform's in the scene, local values relative to its parent; lossy scale is its
// overall scale in the world. Rays and axes are always world directions.
class TransformExtentions {
public:
    TransformExtentions() = delete;

    // World position, world rotation, local scale.
    static TransformData GetTransformData(const Platform::Transform& t);
    // Local position, local rotation, local scale.
    static TransformData GetLocalTransformData(const Platform::Transform& t);
    // World position, world rotation, lossy scale.
    static TransformData GetTransformDataWithLossyScale(const Platform::Transform& t);

    // Each with a ray from the snapshot's position along the transform's forward axis.
    static TransformDataWithDirection GetTransformDataWithDirection(const Platform::Transform& t);
    static TransformDataWithDirection GetLocalTransformDataWithDirection(const Platform::Transform& t);
    static TransformDataWithDirection GetTransformDataWithDirectionAndLossyScale(const Platform::Transform& t);

    // Each with the transform's up, right and forward axes.
    static TransformDataWithDirections GetTransformDataWithDirections(const Platform::Transform& t);
    static TransformDataWithDirections GetLocalTransformDataWithDirections(const Platform::Transform& t);
    static TransformDataWithDirections GetTransformDataWithDirectionsAndLossyScale(const Platform::Transform& t);
};

}  // namespace OrcaWorks::Utility
