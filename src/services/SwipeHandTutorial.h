// The swipe-hand tutorial: the hand starts in the middle, swings right, and then sweeps between two points.
#pragma once

#include "platform/math/Vector2.h"
#include "services/BaseHandTutorial.h"

namespace OrcaWorks::Systems {

class SwipeHandTutorial : public BaseHandTutorial {
public:
    using BaseHandTutorial::BaseHandTutorial;

    Platform::Vector2 rightTo{200.0f, 0.0f};
    Platform::Vector2 leftTo{-160.0f, 0.0f};

protected:
    void SetDefaults() override;
    void PlayTutorialAnimation(bool isFirst) override;
};

}  // namespace OrcaWorks::Systems
