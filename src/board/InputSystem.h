// Turns the touch library's finger callbacks into the game's pointer and pan events, while a level is loaded.
#pragma once

#include "framework/BaseSystem.h"
#include "framework/EventSubscriptions.h"
#include "platform/input/Finger.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Systems {

class GameStateSystem;
class LevelLoadedEvent;
class LevelUnloadedEvent;

// Input is accepted from a level's load until the next unload. A finger that goes down over a user-interface
// control is not meant for the board and produces nothing; finger-ups are passed on wherever they are, so a pan
// always ends. The first accepted finger-down of a level starts play, once, before its own pointer-down is sent:
// listeners of the press already see the playing state.
class InputSystem : public BaseSystem<InputSystem> {
public:
    bool IsEnabled() const { return canGetInput; }
    bool IsFirstInputGiven() const { return isFirstInputGiven; }
    bool IsDragActive() const { return dragActive; }

    void Initialize() override;
    void DeInitialize() override;

private:
    void OnLevelLoaded(const LevelLoadedEvent& e);
    void OnLevelUnloaded(const LevelUnloadedEvent& e);

    void PointerDown(const Platform::Finger& finger);
    void DragExecuting(const Platform::Finger& finger);
    void PointerClick(const Platform::Finger& finger);
    void PointerUp(const Platform::Finger& finger);
    void FirstInputCheck();
    void DragStart(const Platform::Finger& finger);
    void DragEnd(const Platform::Finger& finger);

    GameStateSystem* gameStateSystem();

    bool isFirstInputGiven = false;
    bool canGetInput = false;
    bool dragActive = false;
    Platform::Ref<GameStateSystem> _gameStateSystem;
    // Touch-library registrations, 0 while not subscribed.
    int fingerDownId = 0;
    int fingerUpdateId = 0;
    int fingerTapId = 0;
    int fingerUpId = 0;
    EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::Systems
