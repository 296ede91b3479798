// Sent on entering the won state.
#pragma once

#include <memory>
#include <utility>

#include "flow/GameWonState.h"
#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

// Shares ownership of the won state, so the reference GameState returns stays valid while the
// event lives; GameState dereferences unchecked, so the pointer must not be null.
class GameWonEvent : public EventRecord<GameWonEvent, std::shared_ptr<const GameWonState>> {
public:
    const GameWonState& GameState() const { return *gameState; }

private:
    friend EventRecord;
    explicit GameWonEvent(std::shared_ptr<const GameWonState> gameState) : gameState(std::move(gameState)) {}

    std::shared_ptr<const GameWonState> gameState;
};

}  // namespace OrcaWorks::Systems
