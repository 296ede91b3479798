// Sent for every finger-down the input system accepts: the press that starts a move.
#pragma once

#include "board/FingerEvent.h"

namespace OrcaWorks::Systems {

class PointerDownEvent final : public FingerEvent<PointerDownEvent> {
    using FingerEvent::FingerEvent;
};

}  // namespace OrcaWorks::Systems
