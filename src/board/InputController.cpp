#include "board/InputController.h"

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridElementTapEvent.h"
#include "board/PointerDownEvent.h"
#include "elements/BombExplodeTriggerEvent.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelLoadedEvent.h"
#include "framework/Orca.h"
#include "platform/camera/Camera.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace OrcaWorks::TrailKnot::Inputs {

void InputController::OnEnabled() {
    subscriptions.Add(this, &InputController::OnPointerDownEvent);
    subscriptions.Add(this, &InputController::OnBombExplodeEvent);
    subscriptions.Add(this, &InputController::OnLevelLoadedEvent);
}

void InputController::OnDisabled() { subscriptions.Clear(); }

void InputController::OnPointerDownEvent(const Systems::PointerDownEvent& e) {
    if (!isInputActive) return;
    const Systems::GameStateSystem* states = gameStateSystem();
    if (states != nullptr && (states->IsGameFailed() || states->IsGameWon())) return;
    Platform::Camera* camera = mainCamera();
    if (camera == nullptr) {
        Platform::Log::Warning("There is no main camera to cast the touch from; the touch is ignored.");
        return;
    }
    const auto hit = Platform::Physics::Raycast(e.GetFinger().GetRay(*camera));
    if (!hit) return;
    auto* character = hit->collider->GetGameObject().GetComponent<Characters::Character>();
    // A character that was never put on a cell has nothing to tap.
    if (character == nullptr || character->GetGridElement() == nullptr) return;
    Grids::GridElementTapEvent::Create(character->GetGridElement());
}

// The level is lost: no more taps until the next level has loaded.
void InputController::OnBombExplodeEvent(const LevelElements::BombExplodeTriggerEvent& /*e*/) { isInputActive = false; }

// The controller outlives the levels it serves, so each new level takes taps again.
void InputController::OnLevelLoadedEvent(const Systems::LevelLoadedEvent& /*e*/) { isInputActive = true; }

Platform::Camera* InputController::mainCamera() {
    if (!_mainCamera) _mainCamera = Platform::Camera::FindByTag(Platform::Camera::MAIN_CAMERA_TAG);
    return _mainCamera.Get();
}

Systems::GameStateSystem* InputController::gameStateSystem() {
    if (!_GameStateSystem) _GameStateSystem = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    return _GameStateSystem.Get();
}

}  // namespace OrcaWorks::TrailKnot::Inputs
