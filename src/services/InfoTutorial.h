// A tutorial overlay that does not move: its picture and text only.
#pragma once

#include "services/BaseHandTutorial.h"

namespace OrcaWorks::Systems {

class InfoTutorial : public BaseHandTutorial {
public:
    using BaseHandTutorial::BaseHandTutorial;

protected:
    void PlayTutorialAnimation(bool /*isFirst*/) override {}
};

}  // namespace OrcaWorks::Systems
