/*
 * Builds the bent route in one pass, adding each segment's bend and then its end point, with no
 * state kept between calls.
 */
#include "slots/PathHelper.h"

#include <cstddef>

namespace OrcaWorks::TrailKnot::Paths {

using Platform::Vector3;

namespace {
constexpr float MIN_SEGMENT_LENGTH = 0.00001f;
}  // namespace

std::vector<Vector3> PathHelper::ZigzagPath(const std::vector<Vector3>& pathPositions) {
    const std::size_t n = pathPositions.size();
    // With fewer than two points, index 1 would not exist and 2 * n - 3 would wrap round.
    if (n < 3) return pathPositions;
    std::vector<Vector3> path;
    // Four points make five: p1, bend, p2, bend, p3.
    path.reserve(2 * n - 3);
    path.push_back(pathPositions[1]);
    for (std::size_t i = 2; i < n; ++i) {
        const Vector3 from = pathPositions[i - 1];
        const Vector3 to = pathPositions[i];
        const Vector3 middle = from + (to - from) * 0.5f;
        const Vector3 back = from - to;
        const float length = back.Magnitude();
        // Dividing by a length near zero would spoil the path with huge or NaN values.
        const Vector3 direction = length > MIN_SEGMENT_LENGTH ? back / length : Vector3::Zero();
        const Vector3 side = Vector3::Cross(direction, Vector3::Up()) * zigzagDistance;
        path.push_back(i % 2 == 0 ? middle + side : middle - side);
        path.push_back(to);
    }
    return path;
}

}  // namespace OrcaWorks::TrailKnot::Paths
