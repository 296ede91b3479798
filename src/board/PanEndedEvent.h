// Sent by the finger-up that ends the pan in progress.
#pragma once

#include "board/FingerEvent.h"

namespace OrcaWorks::Systems {

class PanEndedEvent final : public FingerEvent<PanEndedEvent> {
    using FingerEvent::FingerEvent;
};

}  // namespace OrcaWorks::Systems
