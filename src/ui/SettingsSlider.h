// The on/off indicator of a settings switch: a knob that slides to one end of its track, and track and knob
// colours that change at once with the state.
#pragma once

#include "platform/math/Color.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"

namespace OrcaWorks::UI {

class SettingsSlider : public Platform::Component {
public:
    // The knob's anchored x when on and when off.
    static constexpr float ACTIVE_MARK_X = -40.0f;
    static constexpr float INACTIVE_MARK_X = -110.0f;

    struct Colors {
        Platform::Color activeBackgroundColor;
        Platform::Color activeMarkColor;
        Platform::Color inactivateBackgroundColor;
        Platform::Color inactivateMarkColor;
    };

    SettingsSlider(Platform::Ref<Platform::UIImage> background, Platform::Ref<Platform::UIImage> mark,
                   const Colors& colors);

    // Shows the state: the running slide stops where it is and the knob slides from there over `duration`
    // seconds (0 jumps at once); the colours change at once.
    void OnStatusChange(bool isActive, float duration);

    Platform::RectTransform* MarkTransform() const { return markTransform.Get(); }
    Platform::UIImage* Background() const { return background.Get(); }
    Platform::UIImage* Mark() const { return mark.Get(); }
    const Platform::Tween& SlideTween() const { return tween; }

protected:
    void OnDisabled() override { tween.Kill(); }

private:
    Platform::Ref<Platform::UIImage> background;
    Platform::Ref<Platform::UIImage> mark;
    Platform::Ref<Platform::RectTransform> markTransform;
    Colors colors;
    Platform::Tween tween;
};

}  // namespace OrcaWorks::UI
