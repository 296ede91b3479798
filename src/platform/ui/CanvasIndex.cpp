#include "platform/ui/CanvasIndex.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"

namespace OrcaWorks::Platform {

namespace {
// Compares lexicographically in depth-first scene order: the scene, then each sibling index from the root
// down (shifted by one), then 0 and the canvas's place among its object's canvases, so an object's own
// canvases sort before its children's.
std::vector<std::size_t> SceneOrderKey(const Canvas& canvas) {
    const GameObject& object = canvas.GetGameObject();
    const std::vector<Canvas*> own = object.GetComponents<Canvas>();
    std::vector<std::size_t> key{static_cast<std::size_t>(std::find(own.begin(), own.end(), &canvas) - own.begin()),
                                 0};
    const GameObject* top = &object;
    for (; top != nullptr; top = top->GetParent()) {
        key.push_back(top->GetTransform().GetSiblingIndex() + 1);
        if (top->GetParent() == nullptr) break;
    }
    const Scene* scene = top != nullptr ? top->GetScene() : nullptr;
    key.push_back(scene != nullptr ? Engine::Current().Scenes().IndexOf(*scene) : 0);
    std::reverse(key.begin(), key.end());
    return key;
}
}  // namespace

CanvasIndex& CanvasIndex::Current() { return Engine::Current().GetModule<CanvasIndex>(); }

void CanvasIndex::Add(Canvas& canvas) {
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.emplace_back(&canvas);
}

void CanvasIndex::Remove(Canvas& canvas) {
    std::erase_if(canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> CanvasIndex::InSceneOrder() const {
    std::vector<std::pair<std::vector<std::size_t>, Canvas*>> keyed;
    keyed.reserve(canvases.size());
    for (const Ref<Canvas>& c : canvases)
        if (Canvas* canvas = c.Get()) keyed.emplace_back(SceneOrderKey(*canvas), canvas);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> ordered;
    ordered.reserve(keyed.size());
    for (const auto& entry : keyed) ordered.push_back(entry.second);
    return ordered;
}

}  // namespace OrcaWorks::Platform
