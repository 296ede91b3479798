// The state the game starts in; it shows the main menu.
#pragma once

#include "flow/BaseGameState.h"

namespace OrcaWorks::Systems {

class GameInitialState : public BaseGameState {
protected:
    void InvokeStateStartEvent() override;
    void OnStateStart() override;
    void OnStateStop() override;
};

}  // namespace OrcaWorks::Systems
