// Sent for every frame's update of a held finger while a pan is in progress.
#pragma once

#include "board/FingerEvent.h"

namespace OrcaWorks::Systems {

class PanExecutingEvent final : public FingerEvent<PanExecutingEvent> {
    using FingerEvent::FingerEvent;
};

}  // namespace OrcaWorks::Systems
