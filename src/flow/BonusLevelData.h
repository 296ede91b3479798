// A bonus level: loaded by its own controller, with no data beyond the base.
#pragma once

#include "flow/BaseLevel.h"

namespace OrcaWorks::Systems {

class BonusLevelData : public BaseLevel {};

}  // namespace OrcaWorks::Systems
