/*
 * Lays a spline from the transform's position through the waypoints, then turns eased progress
 * into a position and, if asked, a facing. Lay runs at construction, so length and duration can be
 * read early, and again in Startup from where the transform stands by then.
 */
#include "platform/tween/PathTweenState.h"

#include <algorithm>
#include <utility>

#include "platform/math/Quaternion.h"
#include "platform/objects/Transform.h"

namespace OrcaWorks::Platform {

PathTweenState::PathTweenState(Transform& target, std::vector<Vector3> points, Settings pathSettings, Easing easing)
    : TweenState(pathSettings.duration, std::move(easing)),
      transform(&target),
      waypoints(std::move(points)),
      settings(pathSettings) {
    spline.SetType(settings.type);
    spline.SetResolution(settings.resolution);
    Lay(transform->Position());
}

void PathTweenState::SetLookAhead(float fraction, Vector3 up) {
    // A negative fraction becomes 0, which Render takes as no turning.
    lookAhead = std::max(0.0f, fraction);
    lookUp = up;
}

void PathTweenState::Lay(Vector3 start) {
    std::vector<Vector3> points{start};
    // Relative waypoints all count from start, not from each other: start x = 1 with offsets 2 and
    // 3 gives 1, 3, 4.
    for (const Vector3& waypoint : waypoints) points.push_back(IsRelative() ? start + waypoint : waypoint);
    spline.SetPoints(std::move(points));
    // Length 10 at speed 4 gives 2.5 seconds.
    if (settings.speed > 0.0) SetDuration(spline.CalculateLength() / settings.speed);
}

void PathTweenState::Startup() { Lay(transform->Position()); }

void PathTweenState::Render(double eased, int /*cycle*/) {
    const float progress = static_cast<float>(eased);
    const Vector3 position = spline.Evaluate(progress);
    transform->SetPosition(position);
    if (lookAhead <= 0.0f) return;
    // Overshooting eases can leave 0..1, so the look-ahead is clamped while the position uses the
    // raw progress.
    const float along = std::clamp(progress, 0.0f, 1.0f);
    Vector3 facing = spline.Evaluate(std::min(1.0f, along + lookAhead)) - position;
    // At the very end nothing lies ahead: keep facing along the path.
    if (facing.SqrMagnitude() < 1e-10f) facing = spline.EvaluateDirection(along);
    // A path without length has no direction, so the rotation stays as it is.
    if (facing.SqrMagnitude() < 1e-10f) return;
    transform->SetRotation(Quaternion::LookRotation(facing, lookUp));
}

}  // namespace OrcaWorks::Platform
