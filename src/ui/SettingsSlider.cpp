/*
 * Shows one on/off state as two colours and the position of a knob. The constructor looks up the
 * knob's rectangle once. Each state change then colours the images and moves that rectangle,
 * either directly or through a single tween, which the next change or disabling stops.
 */
#include "ui/SettingsSlider.h"

#include "platform/objects/GameObject.h"
#include "platform/tween/Tweens.h"

namespace OrcaWorks::UI {

using namespace Platform;

SettingsSlider::SettingsSlider(Ref<UIImage> background, Ref<UIImage> mark, const Colors& colors)
    : background(std::move(background)), mark(std::move(mark)), colors(colors) {
    if (UIImage* knob = this->mark.Get()) markTransform = knob->GetGameObject().GetComponent<RectTransform>();
}

void SettingsSlider::OnStatusChange(bool isActive, float duration) {
    // Stopped first, since a slide still running would go on writing x and pull the knob away from
    // a position set directly.
    tween.Kill();
    tween = Tween();
    if (UIImage* track = background.Get())
        track->SetColor(isActive ? colors.activeBackgroundColor : colors.inactivateBackgroundColor);
    if (UIImage* knob = mark.Get()) knob->SetColor(isActive ? colors.activeMarkColor : colors.inactivateMarkColor);
    RectTransform* knobRect = markTransform.Get();
    if (knobRect == nullptr) return;
    const float x = isActive ? ACTIVE_MARK_X : INACTIVE_MARK_X;
    if (duration <= 0.0f) {
        // A tween only moves from the next frame on; a pop-up that opens must show the state in its first frame.
        knobRect->SetAnchoredPosition({x, knobRect->AnchoredPosition().y});
        return;
    }
    // The tween outlives this call, so its callbacks test a reference on each use. It starts from
    // the current x: cut off at -75, a slide back to -110 covers 35 units in the full duration.
    Ref<RectTransform> knobRef(knobRect);
    tween = Tweens::To([knobRef] { return knobRef ? knobRef->AnchoredPosition().x : 0.0f; },
                       [knobRef](float value) {
                           if (RectTransform* rect = knobRef.Get())
                               rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
                       },
                       x, duration);
    tween.SetTarget(static_cast<Object*>(knobRect));
}

}  // namespace OrcaWorks::UI
