// Sent by a hand tutorial when its appear sequence has completed, before the hand fades in.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class TutorialAppearingCompletedEvent : public CustomEvent {
public:
    // Builds the record; the tutorial sends it.
    static std::shared_ptr<TutorialAppearingCompletedEvent> Create() {
        return std::shared_ptr<TutorialAppearingCompletedEvent>(new TutorialAppearingCompletedEvent());
    }

private:
    TutorialAppearingCompletedEvent() = default;
};

}  // namespace OrcaWorks::Systems
