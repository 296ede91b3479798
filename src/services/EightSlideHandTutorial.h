// The figure-eight tutorial: the motion is an authored animation below it, started by the trigger "Hand".
#pragma once

#include "platform/objects/Ref.h"
#include "platform/rendering/Animator.h"
#include "services/BaseHandTutorial.h"

namespace OrcaWorks::Systems {

class EightSlideHandTutorial : public BaseHandTutorial {
public:
    using BaseHandTutorial::BaseHandTutorial;
    static constexpr const char* HAND_TRIGGER = "Hand";

protected:
    void SetDefaults() override;
    void PlayTutorialAnimation(bool isFirst) override;

private:
    Platform::Animator* animator();
    Platform::Ref<Platform::Animator> _animator;
};

}  // namespace OrcaWorks::Systems
