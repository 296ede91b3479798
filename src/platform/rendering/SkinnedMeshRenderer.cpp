/*
 * Stores blend shape weights in a list that grows on demand, so reading past its end gives 0.
 */
#include "platform/rendering/SkinnedMeshRenderer.h"

#include "platform/log/Log.h"

namespace OrcaWorks::Platform {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < BlendShapeCount() ? weights[static_cast<std::size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= MAX_BLEND_SHAPES) {
        Log::Error(Log::Format("Blend shape index {0} out of range on {1}", index, GetName()));
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    // Skipped indices are filled with 0: setting index 5 first makes the count 6.
    if (slot >= weights.size()) weights.resize(slot + 1, 0.0f);
    weights[slot] = weight;
}

}  // namespace OrcaWorks::Platform
