/*
 * Moves the drone by chained coroutines: a motion works out a point above a cell or the park
 * point, then awaits CruiseTo for long legs or MoveTo for short vertical ones, and these await the
 * tweens. TakeCageFromGrid and DropCageToGrid neither turn the drone nor use flySpeed, so GoToCage
 * or GoToGrid has to bring it above the cell first. Objects are held as Ref and looked up again
 * through Require after a wait, because they may be destroyed while a tween runs.
 */
#include "elements/Drone.h"

#include "audio/GameSoundNames.h"
#include "audio/SoundComponent.h"
#include "board/Character.h"
#include "board/GridElement.h"
#include "elements/Cage.h"
#include "elements/DroneStatusEvent.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TransformTweens.h"

namespace OrcaWorks::TrailKnot::LevelElements {

using Grids::GridElement;
using Platform::CancellationToken;
using Platform::Ref;
using Platform::Task;
using Platform::Vector3;
namespace Tweens = Platform::Tweens;

namespace {

// What a flight works on must still exist when it gets there; if it has gone, the flight ends as cancelled.
template <typename T>
T& Require(const Ref<T>& ref) {
    if (T* target = ref.Get()) return *target;
    throw Platform::TaskCanceledException();
}

}  // namespace

Task<void> Drone::GoToCage(Ref<Cage> cage, CancellationToken token) {
    co_await GoToGrid(Require(cage).GetGridElement(), token);
}

Task<void> Drone::GoToGrid(Ref<GridElement> gridElement, CancellationToken token) {
    co_await CruiseTo(Require(gridElement).GetTransform().Position() + settings.flyOffset, token);
    // CruiseTo leaves the drone facing its direction of travel, so this turns it back to zero
    // rotation before any descent.
    co_await Tweens::Rotate(GetTransform(), Vector3::Zero(), settings.rotateDuration)
        .SetEase(settings.rotateEase)
        .AwaitCompletion(token);
}

Task<void> Drone::TakeCageFromGrid(Ref<Cage> cage, CancellationToken token) {
    // Read before the descent because SetGrid(nullptr) below clears the cage's own record of its
    // cell, which is still needed to free the character after the climb.
    const Ref<GridElement> gridElement = Require(cage).GetGridElement();
    const Vector3 cell = Require(gridElement).GetTransform().Position();
    co_await MoveTo(cell + settings.takeCageOffset, settings.takeCageDuration, settings.takeCageEase, token);
    Cage& held = Require(cage);
    held.GetTransform().SetParent(&GetTransform(), true);
    held.SetGrid(nullptr);
    co_await MoveTo(cell + settings.flyOffset, settings.takeCageDuration, settings.flyEase, token);
    if (Characters::Character* freed = Require(gridElement).GetCharacter()) freed->SetBlocked(false);
}

Task<void> Drone::DropCageToGrid(Ref<Cage> cage, Ref<GridElement> gridElement, CancellationToken token) {
    // The cell is recorded before the descent, so the cage already counts as placed while it is
    // being lowered. Nothing is awaited between this check and the next line, so the plain ->
    // there is enough.
    Require(cage).SetGrid(&Require(gridElement));
    const Vector3 cell = gridElement->GetTransform().Position();
    co_await MoveTo(cell + settings.takeCageOffset, settings.dropCageDuration, settings.dropCageEase, token);
    DroneStatusEvent::Create(DroneStatus::DropCage);
    Systems::SoundComponent::PlayOn(GetGameObject(), Systems::GameSoundNames::CAGE_DROP);
    // Left with the drone's own parent, the cage stays on the cell while the drone climbs away.
    Require(cage).GetTransform().SetParent(GetTransform().Parent(), true);
    co_await MoveTo(cell + settings.flyOffset, settings.takeCageDuration, settings.flyEase, token);
}

Task<void> Drone::GoToParkPoint(Ref<Platform::GameObject> parkPoint, CancellationToken token) {
    // Position and rotation are copied before the first wait; the reference is not used after it,
    // so the park point may disappear during the flight.
    const Platform::Transform& park = Require(parkPoint).GetTransform();
    const Vector3 rest = park.Position();
    const Platform::Quaternion restRotation = park.Rotation();
    co_await CruiseTo(rest + settings.flyOffset, token);
    co_await Tweens::Rotate(GetTransform(), restRotation, settings.rotateDuration)
        .SetEase(Platform::Ease::InOutSine)
        .AwaitCompletion(token);
    co_await MoveTo(rest + settings.takeCageOffset, settings.takeCageDuration, settings.flyEase, token);
}

Task<void> Drone::CruiseTo(Vector3 target, CancellationToken token) {
    // Stays zero when flySpeed is zero or negative, which also avoids the division. Otherwise a
    // distance of 12 units at speed 6 gives 2 seconds, not counting the turn that comes first.
    float flightTime = 0.0f;
    if (settings.flySpeed > 0.0f) {
        flightTime = Vector3::Distance(GetTransform().Position(), target) / settings.flySpeed;
    } else {
        Platform::Log::Warning("Drone fly speed is not positive; the drone jumps to its target");
    }
    // The whir swells while the drone turns towards its target, and fades as it gets there.
    Systems::SoundComponent::PlayOn(GetGameObject(), Systems::GameSoundNames::DRONE_FLY);
    co_await Tweens::LookAt(GetTransform(), target, settings.rotateDuration, settings.axisConstraint)
        .SetEase(settings.rotateEase)
        .AwaitCompletion(token);
    co_await MoveTo(target, flightTime, settings.flyEase, token);
}

Task<void> Drone::MoveTo(Vector3 target, float duration, Platform::Ease ease, CancellationToken token) {
    co_await Tweens::Move(GetTransform(), target, duration).SetEase(ease).AwaitCompletion(token);
}

}  // namespace OrcaWorks::TrailKnot::LevelElements
