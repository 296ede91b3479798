// Sent right after every accepted finger-down: a pan begins with each press.
#pragma once

#include "board/FingerEvent.h"

namespace OrcaWorks::Systems {

class PanBeganEvent final : public FingerEvent<PanBeganEvent> {
    using FingerEvent::FingerEvent;
};

}  // namespace OrcaWorks::Systems
