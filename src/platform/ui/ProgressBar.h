// A bar filled to a value between 0 and 1, left to right.
#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {

class RectTransform;

// The fill rectangle (a child of the bar's rectangle) is stretched over the bar up to `value`: its anchors become
// (0, 0) to (value, 1); its size delta and anchored position stay as set, for padding.
class ProgressBar : public Component {
public:
    float Value() const { return value; }
    void SetValue(float newValue);  // clamped to [0, 1]

    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);

private:
    void ApplyFill();

    float value = 0.0f;
    Ref<RectTransform> fillRect;
};

}  // namespace OrcaWorks::Platform
