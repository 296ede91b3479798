/*
 * Maps each subscribed game event to one call on the vibration system. Enabling the component
 * subscribes the handlers and disabling it drops them together, so nothing is felt in between.
 * Every handler fetches the system through one cached lookup and does nothing when there is none.
 */
#include "audio/HapticManager.h"

#include "board/CharacterMoveEvent.h"
#include "board/CharacterSelectDisableEvent.h"
#include "board/GridElementSelectedEvent.h"
#include "board/GridElementsNotMatchEvent.h"
#include "elements/BombExplodeEndEvent.h"
#include "elements/DroneStatusEvent.h"
#include "framework/Orca.h"
#include "rewards/StarCollectEvent.h"

namespace OrcaWorks::Systems {

using namespace TrailKnot;
using Characters::CharacterMoveStatus;

VibrationSystem* HapticManager::vibrationSystem() {
    // The lookup is repeated whenever the cached reference is empty, so a failed one is tried
    // again at the next event.
    if (!_vibrationSystem) _vibrationSystem = Orca::GetSystem<VibrationSystem>();
    return _vibrationSystem.Get();
}

void HapticManager::OnEnabled() {
    // Add gets no event name: the handler's parameter type tells which event it serves. A new
    // handler needs a line here, but none in OnDisabled.
    subscriptions.Add(this, &HapticManager::OnCharacterSelectDisable);
    subscriptions.Add(this, &HapticManager::OnCharacterMove);
    subscriptions.Add(this, &HapticManager::OnDroneStatus);
    subscriptions.Add(this, &HapticManager::OnBombExplodeEnd);
    subscriptions.Add(this, &HapticManager::OnGridElementSelected);
    subscriptions.Add(this, &HapticManager::OnGridElementsNotMatch);
    subscriptions.Add(this, &HapticManager::OnStarCollect);
}

void HapticManager::OnDisabled() { subscriptions.Clear(); }

void HapticManager::OnCharacterSelectDisable(const Grids::CharacterSelectDisableEvent&) {
    if (auto* vibration = vibrationSystem()) vibration->TriggerHeavy();
}

void HapticManager::OnCharacterMove(const Characters::CharacterMoveEvent& e) {
    VibrationSystem* vibration = vibrationSystem();
    if (vibration == nullptr) return;
    // A failed walk is felt in three steps, soft, failure, then heavy, while a successful one is
    // felt only at its start. The silent status is listed so that the switch names each case it
    // handles.
    switch (e.GetCharacterMoveStatus()) {
        case CharacterMoveStatus::SuccessMoveBegin:
        case CharacterMoveStatus::FailMoveBegin: vibration->TriggerSoft(); break;
        case CharacterMoveStatus::FailMoveMiddle: vibration->TriggerFailure(); break;
        case CharacterMoveStatus::FailMoveEnd: vibration->TriggerHeavy(); break;
        case CharacterMoveStatus::SuccessMoveEnd: break;
    }
}

void HapticManager::OnDroneStatus(const LevelElements::DroneStatusEvent& e) {
    // Other drone statuses return before the vibration system is even looked up.
    if (e.GetStatu() != LevelElements::DroneStatus::DropCage) return;
    if (auto* vibration = vibrationSystem()) vibration->TriggerWarning();
}

void HapticManager::OnBombExplodeEnd(const LevelElements::BombExplodeEndEvent&) {
    if (auto* vibration = vibrationSystem()) vibration->TriggerFailure();
}

void HapticManager::OnGridElementSelected(const Grids::GridElementSelectedEvent&) {
    if (auto* vibration = vibrationSystem()) vibration->TriggerSoft();
}

void HapticManager::OnGridElementsNotMatch(const Characters::GridElementsNotMatchEvent&) {
    if (auto* vibration = vibrationSystem()) vibration->TriggerWarning();
}

void HapticManager::OnStarCollect(const StarCollectEvent&) {
    if (auto* vibration = vibrationSystem()) vibration->TriggerHaptic(Platform::HapticPreset::LightImpact);
}

}  // namespace OrcaWorks::Systems
