// Drives the level's drone: after each completed move it cages a random selectable character, moves the cage
// on to another one, or takes it back to the park point when the board is running out of pairs.
#pragma once

#include <functional>

#include "framework/EventSubscriptions.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Characters {
class CharacterMoveEvent;
}

namespace OrcaWorks::TrailKnot::Grids {
class GridElement;
class GridManager;
}  // namespace OrcaWorks::TrailKnot::Grids

namespace OrcaWorks::TrailKnot::LevelElements {

class Cage;
class Drone;

// What a drone template sets.
struct DroneControllerParts {
    Platform::Ref<Platform::GameObject> parkPoint;  // where the drone rests; its rotation is the resting one
    Platform::Ref<Drone> drone;
    Platform::Ref<Cage> cage;
};

// One flight sequence runs at a time; requests made meanwhile are dropped, not queued. A move that ends during a
// flight is answered once the flight is over, however many ended. Destroying the controller stops the flight in
// progress.
class DroneController : public Platform::Component {
public:
    explicit DroneController(DroneControllerParts parts = {});

    // The level's board, searched in the loaded scenes on first use.
    Grids::GridManager* GetGridManager();
    bool IsBusy() const { return isBusy; }
    Drone* GetDrone() const;
    Cage* GetCage() const;

    // Fire and forget; each is dropped while a flight runs.
    void MoveCageToRandomGrid();
    void ChangeCageToRandomGrid();
    // These two take the cage back at once afterwards when not a single pair is left to play.
    void MoveCageToGrid(Grids::GridElement* gridElement);
    void ChangeCageToGrid(Grids::GridElement* gridElement);
    void MoveCageToParkPoint();

    // The sequences themselves. The new target's character is blocked at once; a lifted cage's character is
    // unblocked once the drone has climbed away with it.
    Platform::Task<void> MoveCageToGrid(Platform::Ref<Cage> cage, Platform::Ref<Grids::GridElement> gridElement);
    Platform::Task<void> ChangeCageToGrid(Platform::Ref<Cage> cage, Platform::Ref<Grids::GridElement> gridElement);
    Platform::Task<void> MoveCageToParkPoint(Platform::Ref<Cage> cage);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnCharacterMoveEvent(const Characters::CharacterMoveEvent& e);
    // Cages a random selectable character or moves the cage on while two pairs are left, else takes it back.
    void ReactToMoveEnd();
    // Runs `sequence` unless a flight is in progress. Afterwards it answers a move that ended during the flight,
    // or else, with `parkWithoutPair`, takes the cage back when no pair is left.
    Platform::Task<void> RunExclusive(std::function<Platform::Task<void>()> sequence, bool parkWithoutPair);
    // A random cell with a selectable character; null without a board or such a character, which makes the
    // flight end at once.
    Grids::GridElement* GetRandomGrid();
    Grids::GridElement* CagedGridElement() const;
    // The drone, or the flight ends as cancelled when it has gone.
    Drone& Flyer() const;
    static void Block(Grids::GridElement& gridElement);
    // The cage has landed on the cell: its character is no longer marked as picked.
    static void Landed(const Platform::Ref<Grids::GridElement>& gridElement);

    Platform::Ref<Platform::GameObject> parkPoint;
    Platform::Ref<Drone> drone;
    Platform::Ref<Cage> cage;
    Platform::Ref<Grids::GridManager> _gridManager;
    Platform::CancellationToken cancellationToken;
    bool isBusy = false;
    bool moveEndedInFlight = false;  // a walk ended while the drone was flying
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::LevelElements
