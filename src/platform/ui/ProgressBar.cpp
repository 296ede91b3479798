/*
 * Clamps the value and makes it the fill's right anchor: at 0.25 the anchors span the left quarter
 * of the bar.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace OrcaWorks::Platform {

void ProgressBar::SetValue(float newValue) {
    value = Mathf::Clamp01(newValue);
    ApplyFill();
}

void ProgressBar::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    ApplyFill();
}

void ProgressBar::ApplyFill() {
    if (RectTransform* fill = fillRect.Get()) fill->SetAnchors(Vector2::Zero(), {value, 1.0f});
}

}  // namespace OrcaWorks::Platform
