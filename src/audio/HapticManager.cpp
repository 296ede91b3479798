#include "audio/HapticManager.h"

#include "board/CharacterMoveEvent.h"
#include "board/CharacterSelectDisableEvent.h"
#include "board/GridElementSelectedEvent.h"
#include "board/GridElementsNotMatchEvent.h"
#include "elements/BombExplodeEndEvent.h"
#include "elements/DroneStatusEvent.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "rewards/StarCollectEvent.h"

namespace OrcaWorks::Systems {

using namespace TrailKnot;
using Characters::CharacterMoveStatus;

VibrationSystem* HapticManager::vibrationSystem() {
    if (!_vibrationSystem) _vibrationSystem = Orca::GetSystem<VibrationSystem>();
    return _vibrationSystem.Get();
}

void HapticManager::OnEnabled() {
    EventManager::RegisterHandler<Grids::CharacterSelectDisableEvent>(this, &HapticManager::OnCharacterSelectDisable);
    EventManager::RegisterHandler<Characters::CharacterMoveEvent>(this, &HapticManager::OnCharacterMove);
    EventManager::RegisterHandler<LevelElements::DroneStatusEvent>(this, &HapticManager::OnDroneStatus);
    EventManager::RegisterHandler<LevelElements::BombExplodeEndEvent>(this, &HapticManager::OnBombExplodeEnd);
    EventManager::RegisterHandler<Grids::GridElementSelectedEvent>(this, &HapticManager::OnGridElementSelected);
    EventManager::RegisterHandler<Characters::GridElementsNotMatchEvent>(this, &HapticManager::OnGridElementsNotMatch);
    EventManager::RegisterHandler<StarCollectEvent>(this, &HapticManager::OnStarCollect);
}

void HapticManager::OnDisabled() {
    EventManager::UnregisterHandler<Grids::CharacterSelectDisableEvent>(this, &HapticManager::OnCharacterSelectDisable);
    EventManager::UnregisterHandler<Characters::CharacterMoveEvent>(this, &HapticManager::OnCharacterMove);
    EventManager::UnregisterHandler<LevelElements::DroneStatusEvent>(this, &HapticManager::OnDroneStatus);
    EventManager::UnregisterHandler<LevelElements::BombExplodeEndEvent>(this, &HapticManager::OnBombExplodeEnd);
    EventManager::UnregisterHandler<Grids::GridElementSelectedEvent>(this, &HapticManager::OnGridElementSelected);
    EventManager::UnregisterHandler<Characters::GridElementsNotMatchEvent>(this,
                                                                           &HapticManager::OnGridElementsNotMatch);
    EventManager::UnregisterHandler<StarCollectEvent>(this, &HapticManager::OnStarCollect);
}

void HapticManager::OnCharacterSelectDisable(const Grids::CharacterSelectDisableEvent&) {
    if (auto* vibration = vibrationSystem()) vibration->TriggerHeavy();
}

void HapticManager::OnCharacterMove(const Characters::CharacterMoveEvent& e) {
    VibrationSystem* vibration = vibrationSystem();
    if (vibration == nullptr) return;
    switch (e.GetCharacterMoveStatus()) {
        case CharacterMoveStatus::SuccessMoveBegin:
        case CharacterMoveStatus::FailMoveBegin: vibration->TriggerSoft(); break;
        case CharacterMoveStatus::FailMoveMiddle: vibration->TriggerFailure(); break;
        case CharacterMoveStatus::FailMoveEnd: vibration->TriggerHeavy(); break;
        case CharacterMoveStatus::SuccessMoveEnd: break;
    }
}

void HapticManager::OnDroneStatus(const LevelElements::DroneStatusEvent& e) {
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
