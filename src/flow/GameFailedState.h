// The level has been failed; the level-failed screen is shown.
#pragma once

#include "flow/BaseGameState.h"

namespace OrcaWorks::Systems {

class GameFailedState : public BaseGameState {
protected:
    void InvokeStateStartEvent() override;
    void OnStateStart() override;
    void OnStateStop() override;
};

}  // namespace OrcaWorks::Systems
