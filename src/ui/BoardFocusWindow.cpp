/*
 * Places and sizes the ring image in canvas units from a point and diameter given in screen
 * pixels.
 */
#include "ui/BoardFocusWindow.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"

namespace OrcaWorks::TrailKnot::UIs {

using namespace Platform;

void BoardFocusWindow::MarkAt(std::optional<Vector2> screenPoint, float diameter) {
    const Transform& own = GetTransform();
    if (own.ChildCount() == 0) return;
    GameObject& ring = own.GetChild(0).GetGameObject();
    UIImage* image = ring.GetComponent<UIImage>();
    if (image == nullptr) return;
    image->SetEnabled(screenPoint.has_value());
    if (!screenPoint) return;
    const Canvas* canvas = WindowCanvas();
    // Without a canvas or a positive scale, one pixel counts as one unit, which avoids dividing by
    // zero.
    const float pixelsPerUnit = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    RectTransform& rect = RectTransform::GetOrAdd(ring);
    // Anchored to the bottom-left corner, the origin of the screen point: at scale 2, (540, 960)
    // becomes (270, 480).
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.SetAnchoredPosition(*screenPoint / pixelsPerUnit);
    rect.SetSizeDelta(Vector2(diameter, diameter) / pixelsPerUnit);
}

}  // namespace OrcaWorks::TrailKnot::UIs
