// The drone that carries the cage: each motion is a chain of tweens that a task awaits to its end.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/tween/AxisConstraint.h"
#include "platform/tween/Ease.h"

namespace OrcaWorks::TrailKnot::Grids {
class GridElement;
}

namespace OrcaWorks::TrailKnot::LevelElements {

class Cage;

// The drone's tune, set by its template; the defaults are the shipped one.
struct DroneSettings {
    Platform::Vector3 flyOffset{0.0f, 3.0f, 0.0f};       // cruising position relative to a cell or the park point
    float flySpeed = 6.0f;                               // world units per second
    Platform::Ease flyEase = Platform::Ease::InOutSine;  // cruising, and the climbs after pick-up and drop
    Platform::Vector3 takeCageOffset{0.0f, 1.2f, 0.0f};  // hovering position when picking up or dropping
    float takeCageDuration = 0.4f;  // pick-up descent, the climbs, and the last descent at the park point
    Platform::Ease takeCageEase = Platform::Ease::OutSine;
    float dropCageDuration = 0.4f;
    Platform::Ease dropCageEase = Platform::Ease::InSine;
    float rotateDuration = 0.25f;
    Platform::Ease rotateEase = Platform::Ease::OutSine;                    // turns toward a target and back to level
    Platform::AxisConstraint axisConstraint = Platform::AxisConstraint::Y;  // of the turn toward a target
};

// Every motion completes when the drone has arrived and raises TaskCanceledException when `token` is cancelled,
// when the drone is destroyed, or when the cage or cell it works on has gone.
class Drone : public Platform::Component {
public:
    explicit Drone(DroneSettings settings = {}) : settings(settings) {}

    const DroneSettings& Settings() const { return settings; }

    // Flies above the cell the cage sits on.
    Platform::Task<void> GoToCage(Platform::Ref<Cage> cage, Platform::CancellationToken token);
    // Turns toward the cell, cruises above it in distance / flySpeed seconds and levels out.
    Platform::Task<void> GoToGrid(Platform::Ref<Grids::GridElement> gridElement, Platform::CancellationToken token);
    // Descends onto the cage, takes it off its cell and climbs; the character there is unblocked once up.
    Platform::Task<void> TakeCageFromGrid(Platform::Ref<Cage> cage, Platform::CancellationToken token);
    // Lowers the cage onto the cell (sending DroneStatusEvent at touch-down), lets go of it and climbs.
    Platform::Task<void> DropCageToGrid(Platform::Ref<Cage> cage, Platform::Ref<Grids::GridElement> gridElement,
                                        Platform::CancellationToken token);
    // Cruises back, takes the park point's rotation and settles onto it.
    Platform::Task<void> GoToParkPoint(Platform::Ref<Platform::GameObject> parkPoint,
                                       Platform::CancellationToken token);

private:
    // Turns toward `target`, then cruises there at flySpeed.
    Platform::Task<void> CruiseTo(Platform::Vector3 target, Platform::CancellationToken token);
    Platform::Task<void> MoveTo(Platform::Vector3 target, float duration, Platform::Ease ease,
                                Platform::CancellationToken token);

    DroneSettings settings;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
