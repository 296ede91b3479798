// Making tweens that move, scale and turn a transform, and that walk it along paths.
#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/spline/PathType.h"
#include "platform/spline/Spline.h"
#include "platform/tween/AxisConstraint.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Tween.h"

namespace OrcaWorks::Platform {
class Transform;
}

// Each tween's target is its transform (TweenManager::Kill(&transform) stops it) and it stops, untouched, once
// the transform's object is destroyed. Start values are read when the tween starts, after its delay.
namespace OrcaWorks::Platform::Tweens {

// World position.
Tween Move(Transform& transform, Vector3 end, float duration);
// One world coordinate; the other two stay as they are each frame.
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween MoveZ(Transform& transform, float end, float duration);
Tween LocalMove(Transform& transform, Vector3 end, float duration);

// Local scale.
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float uniformEnd, float duration);

// World or local rotation, turning the shortest way; Euler angles in degrees.
Tween Rotate(Transform& transform, Quaternion end, float duration);
Tween Rotate(Transform& transform, Vector3 endEulerDegrees, float duration);
Tween LocalRotate(Transform& transform, Quaternion end, float duration);
Tween LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration);

// Turns to face `worldPoint` (seen from where the transform stands at the start), keeping `up` up; with an axis
// constraint only the Euler angle about that axis changes.
Tween LookAt(Transform& transform, Vector3 worldPoint, float duration, AxisConstraint constraint = AxisConstraint::None,
             Vector3 up = Vector3::Up());

// Along a path from the transform's world position through `waypoints` (world space) in `duration` seconds.
PathTween Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
               int resolution = Spline::DEFAULT_RESOLUTION);
// The same at `speed` world units per second: the duration is the path's length / speed. A speed that is not
// positive is refused with a warning and the tween ends at once, at the last waypoint.
PathTween PathAtSpeed(Transform& transform, std::vector<Vector3> waypoints, float speed,
                      PathType type = PathType::Linear, int resolution = Spline::DEFAULT_RESOLUTION);

}  // namespace OrcaWorks::Platform::Tweens
