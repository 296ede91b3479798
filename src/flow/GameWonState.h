// The level has been won; the level-won screen is shown.
#pragma once

#include "flow/BaseGameState.h"

namespace OrcaWorks::Systems {

class GameWonState : public BaseGameState {
protected:
    void InvokeStateStartEvent() override;
    void OnStateStart() override;
    void OnStateStop() override;
};

}  // namespace OrcaWorks::Systems
