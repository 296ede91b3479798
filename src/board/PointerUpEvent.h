// Sent for every finger-up while input is accepted, wherever the finger is.
#pragma once

#include "board/FingerEvent.h"

namespace OrcaWorks::Systems {

class PointerUpEvent final : public FingerEvent<PointerUpEvent> {
    using FingerEvent::FingerEvent;
};

}  // namespace OrcaWorks::Systems
