// Sent on entering the initial state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GameInitialState.h"
#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

// Carries the initial state to listeners through a shared pointer to const: they can read it, and
// holding the event keeps it alive.
class GameInitialEvent : public EventRecord<GameInitialEvent, std::shared_ptr<const Systems::GameInitialState>> {
public:
    // The accessor hides the class of the same name here, hence the Systems:: qualifier.
    const Systems::GameInitialState& GameInitialState() const { return *gameState; }

private:
    friend EventRecord;
    explicit GameInitialEvent(std::shared_ptr<const Systems::GameInitialState> gameState)
        : gameState(std::move(gameState)) {}

    std::shared_ptr<const Systems::GameInitialState> gameState;
};

}  // namespace OrcaWorks::Systems
