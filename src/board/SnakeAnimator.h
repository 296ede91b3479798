// Drives a snake's body: every late frame while following, the joints are laid behind the head along the guide.
#pragma once

#include <vector>

#include "board/CharacterAnimator.h"
#include "board/SnakeSpline.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {
class GameObject;
}

namespace OrcaWorks::TrailKnot::Characters {

// `spline` is the body, its point 0 the head joint; `firstPoint` the head marker a walk moves; `followSpline`
// the guide the body slides along. The joints keep the spacing measured along the body when the animator is
// enabled, so the body keeps its length wherever it goes. No animation controller is driven.
class SnakeAnimator : public CharacterAnimator {
public:
    SnakeAnimator(Platform::Ref<SnakeSpline> spline, Platform::Ref<Platform::GameObject> firstPoint,
                  Platform::Ref<SnakeSpline> followSpline);

    void SetSpeed(float speed) override;
    // The body stops following, resting exactly behind the head as it stands now.
    void Idle() override;
    // The body follows the head from this frame's late update on.
    void Run() override;
    void Back() override;
    // Puts the head on the walk's first point and lays the guide: the old body from tail to the joint behind
    // the head, then the walk (whose first point takes the old head joint's place).
    void SetFollowSpline(const std::vector<Platform::Vector3>& path) override;

    bool IsFollowing() const { return follow; }
    // Arc length from the head to each joint along the body, as measured when enabled.
    const std::vector<float>& DistanceList() const { return distanceList; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    // Only while following: an idle body costs a frame nothing.
    void OnLateUpdate() override;

private:
    void SetFollowing(bool value);
    void LayBody();

    Platform::Ref<SnakeSpline> spline;
    bool follow = false;
    Platform::Ref<Platform::GameObject> firstPoint;
    std::vector<float> distanceList;
    Platform::Ref<SnakeSpline> followSpline;
    // Where the head stood on the guide when the body was last laid: the head only moves on from there.
    float headPercent = 0.0f;
};

}  // namespace OrcaWorks::TrailKnot::Characters
