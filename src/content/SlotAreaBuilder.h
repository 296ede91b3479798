// Builds a level's slot area: a row of waiting slots, the parent the target groups queue under and the template
// of one target group, all driven by a SlotsHandler.
#pragma once

#include <memory>
#include <vector>

#include "board/CharacterDatas.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Platform {
class GameObject;
}

namespace OrcaWorks::TrailKnot::Slots {
class SlotsHandler;
}

namespace OrcaWorks::TrailKnot::Content {

// Object names inside a slot area, for tools and tests that look parts up.
struct SlotAreaParts {
    static constexpr const char* ROOT = "Slots";
    static constexpr const char* WAITING_SLOT = "Slot";
    static constexpr const char* TARGET_PARENT = "TargetSlots";
    static constexpr const char* GROUP = "TargetSlotsHandler";  // the group template's root, renamed per copy
    static constexpr const char* TARGET_SLOT = "TargetSlot";
    static constexpr const char* BODY = "Body";  // a group's mesh, and a waiting slot's pad
};

// Distances in world units, relative to the level's origin (the board's centre); the board's top row faces +z.
struct SlotAreaLayout {
    int waitingSlotCount = 5;
    int targetSlotCount = 3;  // the capacity of every group
    float waitingRowZ = 5.0f;
    float targetRowZ = 7.0f;
    float slotSpacing = 1.0f;               // x distance between neighbouring slots of a row; rows are centred on x = 0
    float entranceLength = 1.0f;            // a slot's path runs this far straight in from the board's side (-z)
    float targetSlotsHandlersSpace = 5.0f;  // the queue of groups extends to -x
    // Above 0: the next group waits in line behind the front one, this far up (+z), instead of beside it.
    float nextGroupRise = 0.0f;
    // Supplies the groups' type colours; the default palette when empty.
    std::shared_ptr<Characters::CharacterDatas> characterDatas;
};

class SlotAreaBuilder {
public:
    // Adds the slot area under `levelRoot` as its child ROOT and returns its handler. Build into an inactive
    // root (a template being built): the handler makes its groups from the current level's data when the root
    // first becomes active, so SetLevelData on the result takes effect until then. A layout without a waiting
    // slot or a target slot is refused with std::invalid_argument before anything is made.
    static Slots::SlotsHandler* Build(Platform::GameObject& levelRoot, const SlotAreaLayout& layout = {});

    // The world points of a slot's path as the built area has them (the level's root at the origin): waiting slot
    // `index`, and slot `index` of the group in front once it has slid into place.
    static std::vector<Platform::Vector3> WaitingSlotPath(const SlotAreaLayout& layout, int index);
    static std::vector<Platform::Vector3> TargetSlotPath(const SlotAreaLayout& layout, int index);
};

}  // namespace OrcaWorks::TrailKnot::Content
