/*
 * Passes speed and trigger names on to the platform animation controller. The three named motions
 * share Fire, and both Fire and SetSpeed do nothing when the controller reference is empty.
 */
#include "board/CharacterAnimator.h"

namespace OrcaWorks::TrailKnot::Characters {

void CharacterAnimator::SetSpeed(float speed) {
    if (Platform::Animator* controller = animator.Get()) controller->SetSpeed(speed);
}

void CharacterAnimator::Idle() { Fire("idle"); }
void CharacterAnimator::Run() { Fire("run"); }
void CharacterAnimator::Back() { Fire("back"); }

void CharacterAnimator::SetFollowSpline(const std::vector<Platform::Vector3>& /*path*/) {}

void CharacterAnimator::Fire(const char* trigger) {
    if (Platform::Animator* controller = animator.Get()) controller->SetTrigger(trigger);
}

}  // namespace OrcaWorks::TrailKnot::Characters
