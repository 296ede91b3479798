/*
 * Turns the end of a character's move into a flight of the drone. ReactToMoveEnd compares the
 * pairs left with the cage's place and picks one of three requests, and each request goes through
 * RunExclusive, which lets a single sequence run and drops the others. A sequence awaits the
 * drone's motions leg by leg, marking the target's character at the start and clearing its picked
 * mark at landing. When a sequence completes, RunExclusive may start the next one, so isBusy and
 * moveEndedInFlight must be reset before that.
 */
#include "elements/DroneController.h"

#include <utility>

#include "board/Character.h"
#include "board/CharacterMoveEvent.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "elements/Cage.h"
#include "elements/Drone.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace OrcaWorks::TrailKnot::LevelElements {

using Grids::GridElement;
using Platform::Ref;
using Platform::Task;

DroneController::DroneController(DroneControllerParts parts)
    : parkPoint(std::move(parts.parkPoint)), drone(std::move(parts.drone)), cage(std::move(parts.cage)) {}

void DroneController::OnCreated() { cancellationToken = GetCancellationTokenOnDestroy(); }

void DroneController::OnEnabled() { subscriptions.Add(this, &DroneController::OnCharacterMoveEvent); }

void DroneController::OnDisabled() { subscriptions.Clear(); }

Grids::GridManager* DroneController::GetGridManager() {
    // The search is repeated as long as the reference is empty, so a board that was missing at one
    // call can still be found at a later one.
    if (!_gridManager) _gridManager = Platform::Engine::Current().Scenes().FindComponent<Grids::GridManager>();
    return _gridManager.Get();
}

Drone* DroneController::GetDrone() const { return drone.Get(); }

Cage* DroneController::GetCage() const { return cage.Get(); }

void DroneController::OnCharacterMoveEvent(const Characters::CharacterMoveEvent& e) {
    if (e.GetCharacterMoveStatus() != Characters::CharacterMoveStatus::SuccessMoveEnd) return;
    // Its request is dropped below, but the board it leaves is looked at again when the flight is over: the
    // walk that ended may have been the last, and nothing else would ever take the cage off its character.
    if (isBusy) moveEndedInFlight = true;
    ReactToMoveEnd();
}

void DroneController::ReactToMoveEnd() {
    Grids::GridManager* board = GetGridManager();
    if (board == nullptr) {
        Platform::Log::Warning("The drone has no board to work on");
        return;
    }
    // With two pairs left, a free cage is placed and a placed one moves on. With fewer, a placed
    // cage goes back to the park point and a free one stays where it is.
    if (board->CheckMinMatchAvailable(2)) {
        if (CagedGridElement() == nullptr) {
            MoveCageToRandomGrid();
        } else {
            ChangeCageToRandomGrid();
        }
    } else if (CagedGridElement() != nullptr) {
        MoveCageToParkPoint();
    }
}

// The random cell is drawn even when the request is then dropped, so the random sequence does not depend on
// how long flights take.
void DroneController::MoveCageToRandomGrid() { MoveCageToGrid(GetRandomGrid()); }

void DroneController::ChangeCageToRandomGrid() { ChangeCageToGrid(GetRandomGrid()); }

GridElement* DroneController::GetRandomGrid() {
    Grids::GridManager* board = GetGridManager();
    return board != nullptr ? board->GetRandomGrid() : nullptr;
}

void DroneController::MoveCageToGrid(GridElement* gridElement) {
    // Passing Ref arguments selects the awaited two-argument sequence rather than this
    // fire-and-forget overload, so the call does not recurse.
    RunExclusive([this, target = Ref<GridElement>(gridElement)] { return MoveCageToGrid(cage, target); }, true)
        .Forget();
}

void DroneController::ChangeCageToGrid(GridElement* gridElement) {
    RunExclusive([this, target = Ref<GridElement>(gridElement)] { return ChangeCageToGrid(cage, target); }, true)
        .Forget();
}

void DroneController::MoveCageToParkPoint() {
    RunExclusive([this] { return MoveCageToParkPoint(cage); }, false).Forget();
}

Task<void> DroneController::RunExclusive(std::function<Task<void>()> sequence, bool parkWithoutPair) {
    if (isBusy) co_return;
    // No co_await stands between the test above and this line, so a second request on the same
    // thread cannot slip in.
    isBusy = true;
    // A copy in the coroutine's own frame: the catch block can query it without touching the
    // controller, which may be gone once the token is cancelled.
    const Platform::CancellationToken lifetime = cancellationToken;
    try {
        co_await sequence();
    } catch (...) {
        // A flight that failed for any other reason than the controller's end must not leave it busy for good.
        if (!lifetime.IsCancellationRequested()) isBusy = false;
        throw;
    }
    // Cleared before the follow-up calls below, since they go through RunExclusive again and would
    // be dropped while it is set.
    isBusy = false;
    if (moveEndedInFlight) {
        // Reset before reacting; left set, it would make the next flight's end answer a move that
        // was already dealt with.
        moveEndedInFlight = false;
        ReactToMoveEnd();
        co_return;
    }
    Grids::GridManager* board = GetGridManager();
    // Stricter than ReactToMoveEnd: with one pair left the cage stays here, while a move end would
    // send it back. The return flight passes false and leaves the cage without a cell, so it does
    // not trigger itself.
    if (parkWithoutPair && board != nullptr && CagedGridElement() != nullptr && !board->CheckMinMatchAvailable(1))
        MoveCageToParkPoint();
}

Task<void> DroneController::MoveCageToGrid(Ref<Cage> held, Ref<GridElement> gridElement) {
    const Platform::CancellationToken token = cancellationToken;
    // Done before the first wait, so the character is blocked during the whole approach. With an
    // empty target nothing is marked and GoToGrid raises the cancellation.
    if (GridElement* target = gridElement.Get()) Block(*target);
    co_await Flyer().GoToGrid(gridElement, token);
    co_await Flyer().DropCageToGrid(held, gridElement, token);
    Landed(gridElement);
    co_await Flyer().GoToParkPoint(parkPoint, token);
}

Task<void> DroneController::ChangeCageToGrid(Ref<Cage> placed, Ref<GridElement> gridElement) {
    const Platform::CancellationToken token = cancellationToken;
    if (GridElement* target = gridElement.Get()) Block(*target);
    co_await Flyer().GoToCage(placed, token);
    // The old character stays blocked until this climb ends, so for a while both it and the new
    // target's character are blocked.
    co_await Flyer().TakeCageFromGrid(placed, token);
    co_await Flyer().GoToGrid(gridElement, token);
    co_await Flyer().DropCageToGrid(placed, gridElement, token);
    Landed(gridElement);
    co_await Flyer().GoToParkPoint(parkPoint, token);
}

Task<void> DroneController::MoveCageToParkPoint(Ref<Cage> placed) {
    const Platform::CancellationToken token = cancellationToken;
    co_await Flyer().GoToCage(placed, token);
    co_await Flyer().TakeCageFromGrid(placed, token);
    co_await Flyer().GoToParkPoint(parkPoint, token);
}

GridElement* DroneController::CagedGridElement() const {
    const Cage* placed = cage.Get();
    return placed != nullptr ? placed->GetGridElement() : nullptr;
}

Drone& DroneController::Flyer() const {
    if (Drone* flyer = drone.Get()) return *flyer;
    throw Platform::TaskCanceledException();
}

// The two marks end at different times: Landed clears the picked one, while the blocked one lasts
// until TakeCageFromGrid has lifted the cage away. A cell without a character is left alone.
void DroneController::Block(GridElement& gridElement) {
    if (Characters::Character* caged = gridElement.GetCharacter()) {
        caged->SetBlocked(true);
        caged->SetPicked(true);
    }
}

// The cage on the cell now shows the character held; the warning outline was for the flight.
void DroneController::Landed(const Ref<GridElement>& gridElement) {
    if (GridElement* target = gridElement.Get())
        if (Characters::Character* caged = target->GetCharacter()) caged->SetPicked(false);
}

}  // namespace OrcaWorks::TrailKnot::LevelElements
