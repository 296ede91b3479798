#include "platform/objects/SceneOrder.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::Platform {

std::vector<std::size_t> SceneOrderKey(const Component& component) {
    // Built leaf first and reversed: the component's place on its object after a 0, so that it sorts before
    // the children (whose sibling indices are shifted by one), each sibling index up to the root, the scene.
    const GameObject& object = component.GetGameObject();
    const std::vector<Component*> own = object.GetComponents<Component>();
    std::vector<std::size_t> key{static_cast<std::size_t>(std::find(own.begin(), own.end(), &component) - own.begin()),
                                 0};
    const GameObject* top = &object;
    for (;; top = top->GetParent()) {
        key.push_back(top->GetTransform().GetSiblingIndex() + 1);
        if (top->GetParent() == nullptr) break;
    }
    const Scene* scene = top->GetScene();
    key.push_back(scene != nullptr ? Engine::Current().Scenes().IndexOf(*scene) : 0);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace OrcaWorks::Platform
