#include "slots/SlotsHandler.h"

#include "board/Character.h"
#include "platform/log/Log.h"
#include "slots/Slot.h"

namespace OrcaWorks::TrailKnot::Slots {

Slot* SlotsHandler::GetEmptySlot() const {
    for (const Platform::Ref<Slot>& slot : slots)
        if (slot && !slot->HasCharacter()) return slot.Get();
    return nullptr;
}

void SlotsHandler::MovePathAsync(Characters::Character* character, std::vector<Platform::Vector3> pathPositions) {
    if (character == nullptr) return;
    Slot* slot = GetEmptySlot();
    if (slot == nullptr) {
        Platform::Log::Warning("No free waiting slot; the character is not sent");
        return;
    }
    const std::vector<Platform::Vector3> entrance = slot->GetSplinePoints();
    pathPositions.insert(pathPositions.end(), entrance.begin(), entrance.end());
    slot->SetCharacter(character);
    character->MovePathAsync(std::move(pathPositions)).Forget();
}

}  // namespace OrcaWorks::TrailKnot::Slots
