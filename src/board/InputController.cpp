/*
 * Turns a finger press into a tap on the board cell of the character under it. OnPointerDownEvent
 * does the work in a fixed order: cast the ray, inform the star collector, apply the refusals,
 * then send the cell in a GridElementTapEvent. The bomb and level-loaded handlers only switch
 * isInputActive, which that method reads. The camera, the collector and the state system are
 * looked up on first use and kept.
 */
#include "board/InputController.h"

#include <optional>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridElementTapEvent.h"
#include "board/PointerDownEvent.h"
#include "elements/BombExplodeTriggerEvent.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelLoadedEvent.h"
#include "framework/Orca.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Finger.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "rewards/StarCollector.h"

namespace OrcaWorks::TrailKnot::Inputs {

void InputController::OnEnabled() {
    subscriptions.Add(this, &InputController::OnPointerDownEvent);
    subscriptions.Add(this, &InputController::OnBombExplodeEvent);
    subscriptions.Add(this, &InputController::OnLevelLoadedEvent);
}

void InputController::OnDisabled() { subscriptions.Clear(); }

void InputController::OnPointerDownEvent(const Systems::PointerDownEvent& e) {
    const Platform::Finger& finger = e.GetFinger();
    Platform::Camera* camera = mainCamera();
    const std::optional<Platform::RaycastHit> hit =
        camera != nullptr ? Platform::Physics::Raycast(finger.GetRay(*camera)) : std::nullopt;
    // Runs ahead of every refusal below, and is told of the press even when the ray hit nothing or
    // there is no camera.
    if (StarCollector* stars = starCollector()) stars->Press(finger, hit);

    if (!isInputActive) return;
    const Systems::GameStateSystem* states = gameStateSystem();
    // Without a state system the tap is let through.
    if (states != nullptr && (states->IsGameFailed() || states->IsGameWon())) return;
    // Checked this late so that a press already refused logs no warning.
    if (camera == nullptr) {
        Platform::Log::Warning("There is no main camera to cast the touch from; the touch is ignored.");
        return;
    }
    if (!hit) return;
    // Only the object that was hit is examined, so a collider without a character ends the press
    // here.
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

StarCollector* InputController::starCollector() {
    // Only a found collector is kept; while there is none, each press searches the scenes again.
    if (!_starCollector) _starCollector = Platform::Engine::Current().Scenes().FindComponent<StarCollector>(true);
    return _starCollector.Get();
}

Systems::GameStateSystem* InputController::gameStateSystem() {
    if (!_GameStateSystem) _GameStateSystem = Systems::Orca::GetSystem<Systems::GameStateSystem>();
    return _GameStateSystem.Get();
}

}  // namespace OrcaWorks::TrailKnot::Inputs
