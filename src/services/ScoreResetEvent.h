// Sent by the score system after every reset.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class ScoreResetEvent : public CustomEvent {
public:
    // Builds the record; the score system sends it.
    static std::shared_ptr<ScoreResetEvent> Create() { return std::shared_ptr<ScoreResetEvent>(new ScoreResetEvent()); }

private:
    ScoreResetEvent() = default;
};

}  // namespace OrcaWorks::Systems
