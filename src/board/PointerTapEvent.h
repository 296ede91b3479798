// Sent for every tap the touch library recognises while input is accepted, away from the interface.
#pragma once

#include "board/FingerEvent.h"

namespace OrcaWorks::Systems {

class PointerTapEvent final : public FingerEvent<PointerTapEvent> {
    using FingerEvent::FingerEvent;
};

}  // namespace OrcaWorks::Systems
