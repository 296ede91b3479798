// A mesh renderer whose model can be deformed by weighted blend shapes (0 = rest pose, 100 = full shape).
#pragma once

#include <vector>

#include "platform/rendering/MeshRenderer.h"

namespace OrcaWorks::Platform {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int MAX_BLEND_SHAPES = 1024;  // far above any model; keeps a stray index from allocating

    // 0 for a shape whose weight was never set.
    float GetBlendShapeWeight(int index) const;
    // An index outside [0, MAX_BLEND_SHAPES) is refused with an error in the log.
    void SetBlendShapeWeight(int index, float weight);
    // One more than the highest index ever set.
    int BlendShapeCount() const { return static_cast<int>(weights.size()); }

private:
    std::vector<float> weights;
};

}  // namespace OrcaWorks::Platform
