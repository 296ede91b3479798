// A record for the start of a correct path; declared for listeners, nothing in the game sends it.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::TrailKnot::Slots {

class CorrectPathStartEvent : public Systems::CustomEvent {
public:
    // Builds the record without sending it.
    static std::shared_ptr<CorrectPathStartEvent> Create() {
        return std::shared_ptr<CorrectPathStartEvent>(new CorrectPathStartEvent());
    }

private:
    CorrectPathStartEvent() = default;
};

}  // namespace OrcaWorks::TrailKnot::Slots
