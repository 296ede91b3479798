// Play is paused; the state only announces itself.
#pragma once

#include "flow/BaseGameState.h"

namespace OrcaWorks::Systems {

class GamePausedState : public BaseGameState {
protected:
    void InvokeStateStartEvent() override;
};

}  // namespace OrcaWorks::Systems
