// Loads bonus levels: the game scene is reloaded behind the curtain and the level reported as loaded; a bonus
// level has no board of its own to spawn.
#pragma once

#include "flow/BaseLevelController.h"
#include "flow/BonusLevelData.h"

namespace OrcaWorks::Systems {

class BonusLevelController : public BaseLevelController<BonusLevelData> {};

}  // namespace OrcaWorks::Systems
