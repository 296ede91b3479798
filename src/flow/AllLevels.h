// The levels in play order; a level's position in the list is its index.
#pragma once

#include <memory>
#include <vector>

#include "flow/BaseLevel.h"

namespace OrcaWorks::Systems {

// The list must hold more than LevelSystem::LOOP_LEVEL_INDEX entries: play loops back to that index.
class AllLevels {
public:
    std::vector<std::shared_ptr<BaseLevel>> Levels;
};

}  // namespace OrcaWorks::Systems
