/*
 * Changes what a renderer shows and reports each change through DrawnChanges; the material setters
 * also call the renderer's listeners.
 */
#include "platform/rendering/MeshRenderer.h"

#include "platform/engine/DrawnChanges.h"

#include <utility>

namespace OrcaWorks::Platform {

void MeshRenderer::SetCustomShape(std::string modelName) {
    shape = PrimitiveShape::Custom;
    customShapeName = std::move(modelName);
    DrawnChanges::Note();
}

void MeshRenderer::SetNextSegment(MeshRenderer* next) {
    // The old follower is reachable only through nextSegment, so its back link is cleared before
    // that is overwritten. Setting the same follower again is harmless: the link is restored
    // below.
    if (MeshRenderer* old = nextSegment.Get()) old->previousSegment = nullptr;
    nextSegment = next;
    if (next != nullptr) next->previousSegment = this;
    DrawnChanges::Note();
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }

void MeshRenderer::SetMaterial(std::shared_ptr<Material> value) {
    if (materials.empty()) {
        materials.push_back(std::move(value));
    } else {
        materials.front() = std::move(value);
    }
    DrawnChanges::Note();
    // Invoked last, so listeners already read the new material from the slots.
    materialsChanged.Invoke();
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> value) {
    materials = std::move(value);
    DrawnChanges::Note();
    materialsChanged.Invoke();
}

}  // namespace OrcaWorks::Platform
