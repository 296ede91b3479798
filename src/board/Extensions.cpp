/*
 * Stateless board helpers that convert cell positions, flatten vectors and build the blend-shape
 * tween.
 */
#include "board/Extensions.h"

#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "util/Vector3Extentions.h"

namespace OrcaWorks::TrailKnot::Grids {

using Platform::Vector2Int;
using Platform::Vector3;

// With a width of 4, index 6 gives cell (2, 1). The width must not be zero, and the height is not
// checked.
Vector2Int Extensions::ToGrid(int index, Vector2Int gridSize) { return {index % gridSize.x, index / gridSize.x}; }

// The half step moves from the cell's corner to its centre: cell (2, 1) at scale (1.5, 2) lies at
// x 3.75, z 3.
Vector3 Extensions::GridPosToWorldPos(Vector2Int gridPos, Platform::Vector2 gridScaleSize) {
    return {gridScaleSize.x * (static_cast<float>(gridPos.x) + 0.5f), 0.0f,
            gridScaleSize.y * (static_cast<float>(gridPos.y) + 0.5f)};
}

Vector3 Extensions::ZeroY(Vector3 vector) { return Utility::Vector3Extentions::ZeroY(vector); }

Platform::Tween Extensions::DOBlendShape(Platform::SkinnedMeshRenderer* skinnedMeshRenderer, int blendShapeIndex,
                                         float target, float duration) {
    if (skinnedMeshRenderer == nullptr) return {};
    Platform::Ref<Platform::SkinnedMeshRenderer> renderer(skinnedMeshRenderer);
    // Both callbacks dereference the renderer unchecked, so they depend on SetTarget tying the
    // tween to its lifetime.
    return Platform::Tweens::To(
               [renderer, blendShapeIndex] { return renderer->GetBlendShapeWeight(blendShapeIndex); },
               [renderer, blendShapeIndex](float weight) { renderer->SetBlendShapeWeight(blendShapeIndex, weight); },
               target, duration)
        .SetTarget(skinnedMeshRenderer);
}

}  // namespace OrcaWorks::TrailKnot::Grids
