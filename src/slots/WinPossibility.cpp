/*
 * Compares, per character type, the characters a level still has with the free slots its remaining
 * groups must fill. CountOf gathers both sums from the board and the slots handler, IsShort looks
 * for a type that falls behind, and CanStillBeWon turns that into an answer. Nothing is cached, so
 * each call counts afresh.
 */
#include "slots/WinPossibility.h"

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "elements/Pipe.h"
#include "slots/Slot.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlot.h"
#include "slots/TargetSlotsHandler.h"

namespace OrcaWorks::TrailKnot::Slots {

bool WinPossibility::Count::IsShort() const {
    // A type missing from left counts as zero, and types no group needs are ignored. Three needed
    // against two left is short; three against three is not.
    for (const auto& [type, slots] : needed) {
        const auto found = left.find(type);
        if ((found != left.end() ? found->second : 0) < slots) return true;
    }
    return false;
}

WinPossibility::Count WinPossibility::CountOf(const Grids::GridManager& board, const SlotsHandler& slots) {
    Count count;
    for (const auto& [at, cellRef] : board.GetGridElements()) {
        const Grids::GridElement* cell = cellRef.Get();
        if (cell == nullptr) continue;
        if (const Characters::Character* character = cell->GetCharacter()) ++count.left[character->Type()];
        if (const auto* pipe = dynamic_cast<const LevelElements::Pipe*>(cell->GetPipe()))
            for (const int type : pipe->CharacterTypes()) ++count.left[type];
    }
    for (const auto& slotRef : slots.GetSlots())
        if (const Slot* slot = slotRef.Get(); slot != nullptr && slot->HasCharacter())
            ++count.left[slot->GetCharacter()->Type()];
    const auto& groups = slots.GetTargetSlotsHandlersList();
    // Starts at the current group, so slots of earlier groups add no need.
    for (std::size_t index = static_cast<std::size_t>(slots.GetTargetIndex()); index < groups.size(); ++index) {
        const TargetSlotsHandler* group = groups[index].Get();
        // A full group completes once its walks end, whatever becomes of its characters.
        if (group == nullptr || group->IsFull()) continue;
        // Groups of one type add up: two groups of three slots with one slot occupied need 5.
        int& needed = count.needed[group->CharacterType()];
        for (const auto& slotRef : group->GetSlots())
            if (const TargetSlot* slot = slotRef.Get(); slot != nullptr && !slot->HasCharacter()) ++needed;
    }
    return count;
}

bool WinPossibility::CanStillBeWon(const Grids::GridManager& board) {
    const SlotsHandler* slots = board.GetSlotsHandler();
    return slots == nullptr || !CountOf(board, *slots).IsShort();
}

}  // namespace OrcaWorks::TrailKnot::Slots
