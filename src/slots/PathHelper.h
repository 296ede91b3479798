// Turns the straight route a character takes off the board into the wavy path it walks.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace OrcaWorks::TrailKnot::Paths {

class PathHelper {
public:
    // How far each bend leaves the straight line, sideways.
    static constexpr float zigzagDistance = 0.2f;

    // A route of fewer than three points comes back unchanged, its first point included. A longer one drops its
    // first point (where the character stands) and gets a bend between each later pair of points: the middle of
    // the segment, pushed sideways by zigzagDistance to alternating sides (cross(p[i-1] - p[i], up) for even i,
    // the opposite side for odd i). A segment of zero length bends nowhere.
    static std::vector<Platform::Vector3> ZigzagPath(const std::vector<Platform::Vector3>& pathPositions);
};

}  // namespace OrcaWorks::TrailKnot::Paths
