// The slot area of a level: the row of waiting slots that characters leaving the board walk into.
//
// This is the waiting-slot part of the handler. Target groups, the zigzag walk and the level's win and fail
// decisions build on it.
#pragma once

#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::TrailKnot::Characters {
class Character;
}

namespace OrcaWorks::TrailKnot::Slots {

class Slot;

class SlotsHandler : public Platform::Component {
public:
    // `slots` in their fixed order, which decides the slot a character takes.
    explicit SlotsHandler(std::vector<Platform::Ref<Slot>> slots = {}) : slots(std::move(slots)) {}

    const std::vector<Platform::Ref<Slot>>& GetSlots() const { return slots; }
    // The first slot that holds no character, or null when all are taken.
    Slot* GetEmptySlot() const;

    // Sends a character that has just left the board on its walk and returns at once. `pathPositions` are the
    // world points of its route, starting at its own cell; the walk continues along the path into the first
    // free waiting slot, which takes the character. Without a free slot nothing happens (and a warning is
    // logged): the board asks GetEmptySlot first.
    virtual void MovePathAsync(Characters::Character* character, std::vector<Platform::Vector3> pathPositions);

protected:
    std::vector<Platform::Ref<Slot>> slots;
};

}  // namespace OrcaWorks::TrailKnot::Slots
