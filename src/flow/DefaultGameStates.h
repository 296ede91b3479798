// The state list the game ships with: one state of each class, all without a delay.
#pragma once

#include <memory>
#include <vector>

#include "flow/BaseGameState.h"

namespace OrcaWorks::Systems {

std::vector<std::shared_ptr<BaseGameState>> CreateDefaultGameStates();

}  // namespace OrcaWorks::Systems
