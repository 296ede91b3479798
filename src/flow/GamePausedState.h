// Play is paused: the countdown stands still while the level stays on show with its overlay. Leaving the pause
// for anything but play (a quit, a result) hides the overlay as leaving play does.
#pragma once

#include "flow/BaseGameState.h"

namespace OrcaWorks::Systems {

class GamePausedState : public BaseGameState {
protected:
    void InvokeStateStartEvent() override;
    void OnStateStop() override;
};

}  // namespace OrcaWorks::Systems
