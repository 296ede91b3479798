// A level is being played; the in-game overlay is shown.
#pragma once

#include "flow/BaseGameState.h"

namespace OrcaWorks::Systems {

class GamePlayingState : public BaseGameState {
protected:
    void InvokeStateStartEvent() override;
    void OnStateStart() override;
    void OnStateStop() override;
};

}  // namespace OrcaWorks::Systems
