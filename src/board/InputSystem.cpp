/*
 * Passes touch callbacks on as game events while canGetInput is set, which level load and unload
 * switch. A press runs through PointerDown, FirstInputCheck and DragStart; finger updates become
 * pan events while dragActive holds, and PointerUp closes the pan through DragEnd. Listeners run
 * in the middle of these steps and may change the state, so the order of sends and flag changes
 * matters.
 */
#include "board/InputSystem.h"

#include <utility>

#include "board/FirstInputEvent.h"
#include "board/PanBeganEvent.h"
#include "board/PanEndedEvent.h"
#include "board/PanExecutingEvent.h"
#include "board/PointerDownEvent.h"
#include "board/PointerTapEvent.h"
#include "board/PointerUpEvent.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelLoadedEvent.h"
#include "flow/LevelUnloadedEvent.h"
#include "framework/EventManager.h"
#include "platform/input/TouchInput.h"

namespace OrcaWorks::Systems {

using Platform::Finger;

void InputSystem::Initialize() {
    BaseSystem::Initialize();
    subscriptions.Add(this, &InputSystem::OnLevelLoaded);
    subscriptions.Add(this, &InputSystem::OnLevelUnloaded);
    Platform::TouchInput& touch = Platform::TouchInput::Current();
    // The callbacks capture this, so their ids are kept for DeInitialize; one left registered
    // could call into a destroyed system.
    fingerDownId = touch.OnFingerDown().Add([this](const Finger& finger) { PointerDown(finger); });
    fingerUpdateId = touch.OnFingerUpdate().Add([this](const Finger& finger) { DragExecuting(finger); });
    fingerTapId = touch.OnFingerTap().Add([this](const Finger& finger) { PointerClick(finger); });
    fingerUpId = touch.OnFingerUp().Add([this](const Finger& finger) { PointerUp(finger); });
}

void InputSystem::DeInitialize() {
    BaseSystem::DeInitialize();
    subscriptions.Clear();
    Platform::TouchInput& touch = Platform::TouchInput::Current();
    touch.OnFingerDown().Remove(std::exchange(fingerDownId, 0));
    touch.OnFingerUpdate().Remove(std::exchange(fingerUpdateId, 0));
    touch.OnFingerTap().Remove(std::exchange(fingerTapId, 0));
    touch.OnFingerUp().Remove(std::exchange(fingerUpId, 0));
}

void InputSystem::OnLevelLoaded(const LevelLoadedEvent& /*e*/) {
    isFirstInputGiven = false;
    canGetInput = true;
}

void InputSystem::OnLevelUnloaded(const LevelUnloadedEvent& /*e*/) { canGetInput = false; }

void InputSystem::PointerDown(const Finger& finger) {
    if (!canGetInput || finger.IsOverGui()) return;
    FirstInputCheck();
    EventManager::Send(PointerDownEvent::Create(finger));
    DragStart(finger);
}

void InputSystem::DragExecuting(const Finger& finger) {
    // Being over a control is not tested here, so a pan begun on the board continues when the
    // finger slides across one.
    if (canGetInput && dragActive) EventManager::Send(PanExecutingEvent::Create(finger));
}

void InputSystem::PointerClick(const Finger& finger) {
    if (canGetInput && !finger.IsOverGui()) EventManager::Send(PointerTapEvent::Create(finger));
}

void InputSystem::PointerUp(const Finger& finger) {
    if (!canGetInput) return;
    // Also sent for a finger whose press was refused over a control; if no pan is in progress,
    // DragEnd then does nothing.
    EventManager::Send(PointerUpEvent::Create(finger));
    DragEnd(finger);
}

void InputSystem::FirstInputCheck() {
    if (isFirstInputGiven) return;
    // Goes out before StartGame is called and before the flag is set, so its listeners still read
    // IsFirstInputGiven() as false. Without a state system the input counts as given all the same.
    EventManager::Send(FirstInputEvent::Create());
    if (GameStateSystem* states = gameStateSystem()) states->StartGame();
    isFirstInputGiven = true;
}

// Listeners of the press may unload the level, so the flag is read again rather than assumed.
void InputSystem::DragStart(const Finger& finger) {
    if (!canGetInput) return;
    // Set before the event, so listeners already see the pan as active.
    dragActive = true;
    EventManager::Send(PanBeganEvent::Create(finger));
}

void InputSystem::DragEnd(const Finger& finger) {
    // Listeners of the pointer-up have run since PointerUp checked canGetInput, so it is read
    // again.
    if (!canGetInput || !dragActive) return;
    EventManager::Send(PanEndedEvent::Create(finger));
    // Cleared after the event, so its listeners still see the pan as active.
    dragActive = false;
}

GameStateSystem* InputSystem::gameStateSystem() {
    if (!_gameStateSystem) _gameStateSystem = Orca::GetSystem<GameStateSystem>();
    return _gameStateSystem.Get();
}

}  // namespace OrcaWorks::Systems
