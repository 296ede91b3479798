// Asks for the store review one frame after each won level, once the level system has counted the win, so
// that the review handler sees the new highest level number.
#pragma once

#include "framework/EventSubscriptions.h"
#include "platform/async/Routine.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Systems {

class GameWonEvent;

class RateUsRequester : public Platform::Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnGameWon(const GameWonEvent& e);
    Platform::Routine RequestNextFrame();
    EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::Systems
