/*
 * Shows a finger picture that follows the pointer and changes scale while pressed. The picture is
 * found on creation, and Initialize must run before the first SetState, because it records the
 * scale that presses and releases return to.
 */
#include "services/FingerCursor.h"

#include "platform/objects/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace OrcaWorks::Systems {

using namespace Platform;

void FingerCursor::OnCreated() {
    rectTransform = &RectTransform::GetOrAdd(GetGameObject());
    image = GetGameObject().GetComponentInChildren<UIImage>(true);
}

void FingerCursor::Initialize() {
    // Must be read while the picture is at rest; a scale taken during a press would become the new
    // normal.
    if (UIImage* picture = image.Get()) defaultScale = picture->GetTransform().LocalScale();
}

void FingerCursor::SetPosition(Vector3 position) {
    if (UIImage* picture = image.Get()) picture->Rectangle().SetAnchoredPosition3D(position);
}

void FingerCursor::SetState(bool isTouchDown) {
    UIImage* picture = image.Get();
    if (picture == nullptr) return;
    Transform& transform = picture->GetTransform();
    TweenManager::Current().Kill(TweenKey(&transform));
    if (isTouchDown) {
        // A press starts from the full scale even if the last release was still running, while a
        // release starts from wherever the scale is.
        transform.SetLocalScale(defaultScale);
        Tweens::Scale(transform, defaultScale * PRESSED_SCALE, SCALE_TIME);
    } else {
        Tweens::Scale(transform, defaultScale, SCALE_TIME);
    }
}

void FingerCursor::SetActivation(bool activate) {
    // Switches only the image component, so the object stays active and keeps its position.
    if (UIImage* picture = image.Get()) picture->SetEnabled(activate);
}

}  // namespace OrcaWorks::Systems
