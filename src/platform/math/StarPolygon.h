// The outline of a regular star, for the painters and for the models the game describes.
#pragma once

#include <vector>

#include "platform/math/Vector2.h"

namespace OrcaWorks::Platform {

// `tips` outer points alternating with inner ones, counter-clockwise, the first tip straight up from `centre`
// when `rotation` (radians) is 0.
std::vector<Vector2> StarPolygon(Vector2 centre, float outerRadius, float innerRadius, int tips, float rotation);

}  // namespace OrcaWorks::Platform
