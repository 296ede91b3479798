/*
 * Answers a yes-or-no question from the state of the board, the cell and the slots.
 */
#include "session/LeavingCharacter.h"

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "board/OrcaConstants.h"
#include "slots/SlotsHandler.h"

namespace OrcaWorks::TrailKnot::Session {

bool CanLeaveNow(const Grids::GridManager& board, const Grids::GridElement& cell) {
    const Characters::Character* character = cell.GetCharacter();
    const Slots::SlotsHandler* slots = board.GetSlotsHandler();
    // The null checks stand before the calls that need them, and the route search comes last, so
    // it runs only when everything else allows the tap.
    return character != nullptr && cell.IsSelectAvailable() && slots != nullptr && !board.IsGameEnd() &&
           !slots->IsGameEnd() && slots->GetEmptySlot() != nullptr &&
           board.FindAnyPath(&cell, OrcaConstants::MAX_TURN_COUNT);
}

}  // namespace OrcaWorks::TrailKnot::Session
