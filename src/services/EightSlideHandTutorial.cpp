/*
 * Plays the hand's motion through an animator instead of tweens: the defaults reset the animator,
 * and a round makes the hand opaque, fires the trigger and sets the playing speed.
 */
#include "services/EightSlideHandTutorial.h"

#include "platform/objects/GameObject.h"

namespace OrcaWorks::Systems {

using namespace Platform;

Animator* EightSlideHandTutorial::animator() {
    if (!_animator) _animator = GetGameObject().GetComponentInChildren<Animator>(true);
    return _animator.Get();
}

void EightSlideHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    if (Animator* controller = animator()) controller->ResetValues();
}

void EightSlideHandTutorial::PlayTutorialAnimation(bool /*isFirst*/) {
    StopTweens();
    if (UIImage* hand = HandImage()) {
        Color color = hand->GetColor();
        color.a = 1.0f;
        hand->SetColor(color);
    }
    if (Animator* controller = animator()) {
        controller->SetTrigger(HAND_TRIGGER);
        // A duration of 2 gives speed 0.5, so a clip one second long takes two. The duration must
        // not be zero.
        controller->SetSpeed(1.0f / duration);
    }
}

}  // namespace OrcaWorks::Systems
