// Small helpers of the board: index and cell conversions, flattening, and the blend-shape tween of pipes.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace OrcaWorks::Platform {
class SkinnedMeshRenderer;
}

namespace OrcaWorks::TrailKnot::Grids {

class Extensions {
public:
    Extensions() = delete;

    // The cell of a row-major `index`: (index mod width, index div width).
    static Platform::Vector2Int ToGrid(int index, Platform::Vector2Int gridSize);
    // The centre of a cell measured from the board's corner; unlike the board's own layout it is not centred.
    static Platform::Vector3 GridPosToWorldPos(Platform::Vector2Int gridPos, Platform::Vector2 gridScaleSize);
    static Platform::Vector3 ZeroY(Platform::Vector3 vector);
    // Tweens the weight of one blend shape from its current value to `target`; it stops once the renderer is
    // destroyed. A null renderer gives an empty tween.
    static Platform::Tween DOBlendShape(Platform::SkinnedMeshRenderer* skinnedMeshRenderer, int blendShapeIndex,
                                        float target, float duration);
};

}  // namespace OrcaWorks::TrailKnot::Grids
