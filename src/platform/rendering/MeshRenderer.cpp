#include "platform/rendering/MeshRenderer.h"

#include <utility>

namespace OrcaWorks::Platform {

void MeshRenderer::SetCustomShape(std::string modelName) {
    shape = PrimitiveShape::Custom;
    customShapeName = std::move(modelName);
}

void MeshRenderer::SetNextSegment(MeshRenderer* next) {
    if (MeshRenderer* old = nextSegment.Get()) old->previousSegment = nullptr;
    nextSegment = next;
    if (next != nullptr) next->previousSegment = this;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }

void MeshRenderer::SetMaterial(std::shared_ptr<Material> value) {
    if (materials.empty()) {
        materials.push_back(std::move(value));
    } else {
        materials.front() = std::move(value);
    }
    materialsChanged.Invoke();
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> value) {
    materials = std::move(value);
    materialsChanged.Invoke();
}

}  // namespace OrcaWorks::Platform
