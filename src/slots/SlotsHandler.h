// The slot area of a level: the row of waiting slots, the queue of target groups of which one is current, and
// the level's end as far as the slots decide it (lost when the waiting slots are full and nothing can move on,
// won when the last group has completed).
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/EventSubscriptions.h"
#include "platform/async/Task.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::Platform {
class GameObject;
}

namespace OrcaWorks::Systems {
class GameStateSystem;
class LevelData;
}  // namespace OrcaWorks::Systems

namespace OrcaWorks::TrailKnot::Characters {
class Character;
}

namespace OrcaWorks::TrailKnot::Slots {

class CustomGameEndEvent;
class Slot;
class TargetSlotsHandler;

// The parts of a slot area a template fills in; see SlotAreaBuilder.
struct SlotsHandlerParts {
    std::vector<Platform::Ref<Slot>> slots;         // the waiting slots in their fixed order
    Platform::Template targetSlotsHandlerTemplate;  // one group; its root carries a TargetSlotsHandler
    // The groups are made under it. Its origin should lie at world x = 0, unrotated and unscaled: groups are
    // placed and slide in its space but fly out in world x. The handler's own object when empty.
    Platform::Ref<Platform::GameObject> targetSlotsHandlerParent;
    // Where the queue waits (QueuePlace): each group this far to -x of the one before it; or, with a rise, the
    // next group in line behind the front one, this far up (+z), so that it does not widen what the camera
    // frames, and the groups after it at the height of the next one, as far to -x as they would stand anyway.
    float targetSlotsHandlersSpace = 5.0f;
    float targetSlotsHandlersRise = 0.0f;
};

class SlotsHandler : public Platform::Component {
public:
    static constexpr float FLY_OUT_X = 20.0f;  // world x a completed group flies to
    static constexpr float FLY_OUT_DURATION = 0.75f;
    static constexpr float SLIDE_DURATION = 0.5f;
    static constexpr float SLIDE_DELAY_STEP = 0.3f;  // the group x places from the front waits (x + 1) steps
    static constexpr float GAME_END_DELAY = 0.5f;    // unscaled seconds from the decision to the state change

    explicit SlotsHandler(SlotsHandlerParts parts = {});
    // Waiting slots only, with no target groups: what a board needs of the slots when tested on its own.
    explicit SlotsHandler(std::vector<Platform::Ref<Slot>> slots);

    const std::vector<Platform::Ref<Slot>>& GetSlots() const { return slots; }
    // The first slot that holds no character, or null when all are taken.
    Slot* GetEmptySlot() const;

    // The current group; null before set-up and in a level without groups. After the last group has completed
    // it stays the last one (full, so it takes no one).
    TargetSlotsHandler* GetTargetSlotsHandler() const;
    // Every group of the level, in level-data order.
    const std::vector<Platform::Ref<TargetSlotsHandler>>& GetTargetSlotsHandlersList() const {
        return targetSlotsHandlersList;
    }
    int GetTargetIndex() const { return targetIndex; }
    // The level's end has been decided, here or by anyone who sent CustomGameEndEvent.
    bool IsGameEnd() const { return gameEnd; }

    // The current level's data, taken from the level system on first use; null when it has none.
    const Systems::LevelData* GetLevelData();
    // Stands in for the level system's current level; set it before the handler's object first becomes active.
    void SetLevelData(std::shared_ptr<const Systems::LevelData> value) { _levelData = std::move(value); }

    // Sends a character that has just left the board on its walk and returns at once. `pathPositions` are the
    // world points of its route, starting at its own cell; the character walks the route's zigzag and then into
    // a slot of the current group when it is of the group's type and the group is ready and not full, or else
    // into the first free waiting slot. Either slot takes the character at once. The failure check follows the
    // walk; a walk into a waiting slot is then followed by CheckSlotsToTarget with the group current at that
    // moment. The caller makes sure a waiting slot is free: without one a character that cannot go to the group
    // is not sent (and a warning is logged).
    virtual void MovePathAsync(Characters::Character* character, const std::vector<Platform::Vector3>& pathPositions);
    // Returns at once. From the next frame on, once `targetSlots` is ready, every waiting character of its type
    // that has arrived walks from where it stands into the group, in waiting-slot order, while the group has
    // room. These walks take part in no failure check.
    void CheckSlotsToTarget(TargetSlotsHandler* targetSlots);

protected:
    // Makes the groups, once: the handler lives for one level.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<Platform::Ref<Slot>> slots;

private:
    using PointList = std::vector<Platform::Vector3>;
    using Decision = void (Systems::GameStateSystem::*)();

    Platform::Task<void> SendOffBoard(Characters::Character* character, PointList path);
    // The walk from the board, followed by RemoveActiveCharacter when it has ended; a cancelled walk is not.
    Platform::Task<void> WalkFromBoard(Characters::Character* character, PointList path);
    Platform::Task<void> MoveWaitingToTarget(Platform::Ref<TargetSlotsHandler> targetSlots);
    void AddActiveCharacter(Characters::Character* character);
    void RemoveActiveCharacter(const Characters::Character* character);
    void CheckFail();
    // A waiting character that will enter `group` once it has slid in.
    bool IsWaitingForGroup(const TargetSlotsHandler& group) const;
    void CreateSlotsHandlers();
    void GetNextTargetSlotsHandler();
    void SlideGroupsIn();
    // Where the group `placesFromFront` places behind the front one waits, in the groups' parent's space.
    Platform::Vector3 QueuePlace(int placesFromFront) const;
    // Marks the end, announces it and makes `decision` on the game-state machine after GAME_END_DELAY.
    void EndGame(Decision decision);
    Platform::Task<void> MakeDecisionDelayed(Decision decision);
    void OnCustomGameEndEvent(const CustomGameEndEvent& e);

    Platform::Template targetSlotsHandlerTemplate;
    Platform::Ref<Platform::GameObject> targetSlotsHandlerParent;
    Platform::Ref<TargetSlotsHandler> targetSlotsHandler;
    std::vector<Platform::Ref<TargetSlotsHandler>> targetSlotsHandlersList;
    float targetSlotsHandlersSpace;
    float targetSlotsHandlersRise;
    std::shared_ptr<const Systems::LevelData> _levelData;
    int targetIndex = 0;
    std::vector<Platform::Ref<Characters::Character>> activeCharacters;
    bool gameEnd = false;
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::TrailKnot::Slots
