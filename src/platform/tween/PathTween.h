// Handle to a tween that moves a transform along a path of waypoints.
#pragma once

#include <memory>

#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace OrcaWorks::Platform {

class PathTweenState;

// Path rules (where the path starts, progress by length, speed) are set out in PathTweenState.h.
class PathTween : public Tween {
public:
    PathTween() = default;
    explicit PathTween(std::shared_ptr<PathTweenState> state);

    // Faces the point `lookAhead` further along the path (a fraction of its whole length, e.g. 0.01) every frame,
    // with `up` kept up.
    PathTween& SetLookAt(float lookAhead, Vector3 up = Vector3::Up());
    // Length of the path as laid now (from the transform's position at the start once the tween has started).
    float PathLength() const;

private:
    PathTweenState* Path() const;
};

}  // namespace OrcaWorks::Platform
