/*
 * Finds the graphics under a screen point and the control a press there belongs to. RaycastAll
 * does the hit testing and Raycast takes its first entry; IsPointerOverControl and ControlAt both
 * start from that one graphic.
 */
#include "platform/ui/UIRaycaster.h"

#include <algorithm>

#include "platform/objects/ComponentIndex.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Selectable.h"

namespace OrcaWorks::Platform {

namespace {
bool TakesHit(const Graphic& graphic, const Canvas& canvas, Vector2 screenPoint) {
    if (!graphic.IsActiveAndEnabled() || !graphic.IsRaycastTarget()) return false;
    if (!CanvasGroup::Resolve(graphic.GetGameObject()).blocksRaycasts) return false;
    return RectTransformUtility::RectangleContainsScreenPoint(graphic.Rectangle(), screenPoint, canvas.EventCamera());
}
}  // namespace

std::vector<Graphic*> UIRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    // Parents before children, earlier siblings before later ones.
    const std::vector<Graphic*> graphics = ComponentIndex<Graphic>::Current().InSceneOrder();
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        // Comes before this canvas's graphics are tested, because the test reads their world
        // corners.
        canvas->UpdateLayout();
        for (Graphic* graphic : graphics)
            if (!graphic->IsDestroyPending() && graphic->GetTransform().IsChildOf(canvas->GetTransform()) &&
                TakesHit(*graphic, *canvas, screenPoint))
                hits.push_back(graphic);
    }
    // Hits were gathered back to front: a1 and a2 on one canvas, then b1 on the next, become b1,
    // a2, a1.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* UIRaycaster::Raycast(Vector2 screenPoint) {
    const std::vector<Graphic*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool UIRaycaster::IsPointerOverControl(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }

Selectable* UIRaycaster::ControlAt(Vector2 screenPoint) {
    const Graphic* top = Raycast(screenPoint);
    if (top == nullptr) return nullptr;
    // Climbing lets an image inside a button press the button. An active control that is not
    // interactable is still returned, not passed over for one further up; the caller checks that.
    for (const GameObject* o = &top->GetGameObject(); o != nullptr; o = o->GetParent())
        for (Selectable* control : o->GetComponents<Selectable>())
            if (control->IsActiveAndEnabled()) return control;
    return nullptr;
}

}  // namespace OrcaWorks::Platform
