// How long the game's walks take, in frames, measured on the paths the game builds for them from the level's
// own layout: the route's zigzag, the slot's path, the character's curve and its speed.
#pragma once

#include <vector>

#include "content/LevelFile.h"
#include "content/SlotAreaBuilder.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::TrailKnot::Solver {

class WalkTimes {
public:
    explicit WalkTimes(const Content::LevelFile& level);

    // From the first cell of `route` off the board into waiting slot `slot`, or into target slot `slot` of the
    // group in front.
    int FromBoard(const std::vector<Platform::Vector2Int>& route, bool intoGroup, int slot) const;
    // A snake's walk from waiting slot `waitingSlot` into target slot `targetSlot`.
    int WaitingToGroup(int waitingSlot, int targetSlot) const;

private:
    int Walk(Platform::Vector3 start, const std::vector<Platform::Vector3>& waypoints) const;

    const Content::LevelFile& level;
    bool snakes;
    Content::SlotAreaLayout layout;
};

}  // namespace OrcaWorks::TrailKnot::Solver
