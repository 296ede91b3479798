#include "platform/objects/Scene.h"

namespace OrcaWorks::Platform {

Scene::~Scene() = default;

void Scene::DestroyAll() {
    // Copy: destroy hooks may create or destroy other roots.
    const std::vector<std::shared_ptr<GameObject>> current = roots;
    for (const auto& root : current) root->DestroyImmediate();
    roots.clear();
    loaded = false;
}

}  // namespace OrcaWorks::Platform
