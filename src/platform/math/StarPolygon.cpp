/*
 * Steps around the centre at equal angles, switching between the outer and inner radius.
 */
#include "platform/math/StarPolygon.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace OrcaWorks::Platform {

std::vector<Vector2> StarPolygon(Vector2 centre, float outerRadius, float innerRadius, int tips, float rotation) {
    std::vector<Vector2> points;
    for (int i = 0; i < 2 * tips; ++i) {
        // With 5 tips each step is 36 degrees, starting from 90; zero tips give no points.
        const float angle = rotation + Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / static_cast<float>(tips);
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        points.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * r);
    }
    return points;
}

}  // namespace OrcaWorks::Platform
