// Sent when the previous level's assets have been unloaded, before the next level's scene loads; also on the
// first load of a run, when there was no previous level.
#pragma once

#include <memory>

#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class LevelUnloadedEvent : public CustomEvent {
public:
    static std::shared_ptr<LevelUnloadedEvent> Create() {
        return std::shared_ptr<LevelUnloadedEvent>(new LevelUnloadedEvent());
    }

private:
    LevelUnloadedEvent() = default;
};

}  // namespace OrcaWorks::Systems
