// One place of a target group: a slot like a waiting slot, told apart by the group that owns it.
#pragma once

#include "slots/Slot.h"

namespace OrcaWorks::TrailKnot::Slots {

class TargetSlot : public Slot {
public:
    using Slot::Slot;
};

}  // namespace OrcaWorks::TrailKnot::Slots
