// Resolves a press on the board: one ray, handed to the star pickup and then to the tap on the character under it.
#pragma once

#include "framework/EventSubscriptions.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {
class Camera;
}

namespace OrcaWorks::Systems {
class GameStateSystem;
class LevelLoadedEvent;
class PointerDownEvent;
}  // namespace OrcaWorks::Systems

namespace OrcaWorks::TrailKnot::LevelElements {
class BombExplodeTriggerEvent;
}

namespace OrcaWorks::TrailKnot {
class StarCollector;
}

namespace OrcaWorks::TrailKnot::Inputs {

// Every accepted press casts one ray from the main camera through the finger. The star collector gets the hit
// first: a tap turns the departing character's collider off, and the press on it must not then reach the stars
// beneath. Then, when the nearest collider hit belongs to a character standing on a cell, that cell is tapped.
// The board decides whether the character may move; this only refuses taps once the level is won or failed, and
// after a bomb has exploded until the next level has loaded (stars are still picked up then).
class InputController : public Platform::Component {
public:
    bool IsInputActive() const { return isInputActive; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnPointerDownEvent(const Systems::PointerDownEvent& e);
    void OnBombExplodeEvent(const LevelElements::BombExplodeTriggerEvent& e);
    void OnLevelLoadedEvent(const Systems::LevelLoadedEvent& e);

    // The camera tagged as the main camera, kept once found and looked up again if it is destroyed.
    Platform::Camera* mainCamera();
    Systems::GameStateSystem* gameStateSystem();
    // The session's star collector, enabled or not; none in a game without stars.
    StarCollector* starCollector();

    Platform::Ref<Platform::Camera> _mainCamera;
    Platform::Ref<Systems::GameStateSystem> _GameStateSystem;
    Platform::Ref<StarCollector> _starCollector;
    bool isInputActive = true;
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::Inputs
