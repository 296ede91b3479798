/*
 * Scales the object between two sizes fixed at creation: OnCreated records both and subscribes to
 * the Selectable, whose pointer signals then lead through the handlers to ScaleTo.
 */
#include "ui/AnimatedButton.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Selectable.h"

namespace OrcaWorks::TrailKnot::UIs {

using namespace Platform;

void AnimatedButton::OnCreated() {
    initScale = GetTransform().LocalScale();
    pressedScale = initScale * onPressScaleMultiplier;
    if (auto* control = GetGameObject().GetComponent<Selectable>()) {
        // The handlers may outlive the button, so they hold a Ref and do nothing once it is empty.
        Ref<AnimatedButton> self(this);
        control->OnPointerDown().Add([self] {
            if (AnimatedButton* button = self.Get()) button->OnPointerDown();
        });
        control->OnPointerUp().Add([self] {
            if (AnimatedButton* button = self.Get()) button->OnPointerUp();
        });
    }
}

void AnimatedButton::OnPointerDown() { ScaleTo(pressedScale); }

void AnimatedButton::OnPointerUp() { ScaleTo(initScale); }

void AnimatedButton::ScaleTo(Vector3 scale) {
    // Stopped where it is, so a quick release grows back from the size reached.
    TweenManager::Current().Kill(TweenKey(&GetTransform()));
    Tweens::Scale(GetTransform(), scale, scaleAnimTime);
}

// A tween still running would otherwise go on with the transform of a destroyed button.
void AnimatedButton::OnDestroyed() { TweenManager::Current().Kill(TweenKey(&GetTransform())); }

}  // namespace OrcaWorks::TrailKnot::UIs
