// Loads normal levels as the default controller does; a level names it to be told apart. It shares the default
// controller's first-open flag, so only the first normal level of a run, whichever of the two loads it, skips
// the curtain.
#pragma once

#include "flow/DefaultLevelController.h"

namespace OrcaWorks::Systems {

class CustomLevelController : public DefaultLevelController {};

}  // namespace OrcaWorks::Systems
