// Sent on entering the ready state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GameReadyState.h"
#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

// Carries the ready state to listeners as shared, read-only data, which stays valid for as long as
// the event is held.
class GameReadyEvent : public EventRecord<GameReadyEvent, std::shared_ptr<const Systems::GameReadyState>> {
public:
    // The class name is qualified because this accessor has the same name and hides it.
    const Systems::GameReadyState& GameReadyState() const { return *gameState; }

private:
    friend EventRecord;
    explicit GameReadyEvent(std::shared_ptr<const Systems::GameReadyState> gameState)
        : gameState(std::move(gameState)) {}

    std::shared_ptr<const Systems::GameReadyState> gameState;
};

}  // namespace OrcaWorks::Systems
