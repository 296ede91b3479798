// Where collected-item icons fly to.
#pragma once

namespace OrcaWorks::UI {

enum class AnimatedItemTargetType { Star = 0 };

}  // namespace OrcaWorks::UI
