// A normal level: its board as one template, its time limit and its target groups.
#pragma once

#include <vector>

#include "flow/BaseLevel.h"
#include "platform/objects/Template.h"

namespace OrcaWorks::Systems {

class LevelData : public BaseLevel {
public:
    // The whole board (grid, characters, obstacles, slots), copied at the world origin when the level loads.
    // The empty template spawns nothing.
    Platform::Template LevelTemplate;
    float timer = 120.0f;  // the level's time limit, in seconds
    // One target group per entry, left to right; each entry is a character type.
    std::vector<int> targetTypes;
};

}  // namespace OrcaWorks::Systems
