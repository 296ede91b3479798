// Builders for user-interface tests: overlay canvases whose children are placed in screen pixels.
#pragma once

#include <string>

#include "platform/math/Rect.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"

namespace OrcaWorks::Testing {

// A root canvas; on the default 1080 × 1920 screen its units are pixels.
inline Platform::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                                    Platform::CanvasRenderMode mode = Platform::CanvasRenderMode::ScreenSpaceOverlay) {
    auto* canvas = Platform::GameObject::Create(name)->AddComponent<Platform::Canvas>();
    canvas->SetRenderMode(mode);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

// A child object whose rectangle covers `area`, given in the parent's units from its bottom-left corner.
inline Platform::GameObject* MakeRectChild(Platform::GameObject& parent, const std::string& name, Platform::Rect area) {
    Platform::GameObject* object = Platform::GameObject::CreateChild(name, parent);
    auto& rect = Platform::RectTransform::GetOrAdd(*object);
    rect.SetAnchors(Platform::Vector2::Zero(), Platform::Vector2::Zero());
    rect.SetPivot(Platform::Vector2::Zero());
    rect.SetSizeDelta(area.Size());
    rect.SetAnchoredPosition(area.Position());
    return object;
}

inline Platform::UIImage* MakeImage(Platform::GameObject& parent, const std::string& name, Platform::Rect area) {
    return MakeRectChild(parent, name, area)->AddComponent<Platform::UIImage>();
}

}  // namespace OrcaWorks::Testing
