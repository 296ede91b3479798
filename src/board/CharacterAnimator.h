// Drives a character's animation controller: speed and the "idle", "run" and "back" triggers.
#pragma once

#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/Animator.h"

namespace OrcaWorks::TrailKnot::Characters {

class CharacterAnimator : public Platform::Component {
public:
    explicit CharacterAnimator(Platform::Ref<Platform::Animator> animator = {}) : animator(std::move(animator)) {}

    virtual void SetSpeed(float speed);
    virtual void Idle();
    virtual void Run();
    virtual void Back();
    // Only animators with a body that trails the walk use the path.
    virtual void SetFollowSpline(const std::vector<Platform::Vector3>& path);

protected:
    Platform::Ref<Platform::Animator> animator;

private:
    void Fire(const char* trigger);
};

}  // namespace OrcaWorks::TrailKnot::Characters
