#include "platform/rendering/MeshRenderer.h"

#include <utility>

namespace OrcaWorks::Platform {

void MeshRenderer::SetCustomShape(std::string modelName) {
    shape = PrimitiveShape::Custom;
    customShapeName = std::move(modelName);
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }

void MeshRenderer::SetMaterial(std::shared_ptr<Material> value) {
    if (materials.empty()) {
        materials.push_back(std::move(value));
    } else {
        materials.front() = std::move(value);
    }
}

}  // namespace OrcaWorks::Platform
