// Press feedback for a button: it shrinks a little while pressed and grows back when released.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::TrailKnot::UIs {

class AnimatedButton : public Platform::Component {
public:
    static constexpr float DEFAULT_PRESS_SCALE = 0.95f;
    static constexpr float DEFAULT_ANIM_TIME = 0.1f;

    // Pointer handlers; the button's control calls them on press and release.
    void OnPointerDown();
    void OnPointerUp();

protected:
    // Reads the scale the button was made with and hooks itself to the control on the same object.
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ScaleTo(Platform::Vector3 scale);

    float onPressScaleMultiplier = DEFAULT_PRESS_SCALE;
    Platform::Vector3 initScale;
    Platform::Vector3 pressedScale;
    float scaleAnimTime = DEFAULT_ANIM_TIME;
};

}  // namespace OrcaWorks::TrailKnot::UIs
