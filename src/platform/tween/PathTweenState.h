// Moves a transform along a path that starts where the transform stands and runs through waypoints.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/spline/PathType.h"
#include "platform/spline/Spline.h"
#include "platform/tween/TweenState.h"

namespace OrcaWorks::Platform {

class Transform;

// Progress is the fraction of the path's length travelled, so an unchanged (linear) ease means constant speed.
// The path is laid from the transform's world position when the tween starts (a first waypoint on that position
// counts once, as repeated points do on any spline). Relative waypoints are offsets from that position. With a speed,
// the duration becomes length / speed when the tween starts (before that it is estimated from the position at
// creation).
class PathTweenState final : public TweenState {
public:
    struct Settings {
        PathType type = PathType::Linear;
        int resolution = Spline::DEFAULT_RESOLUTION;  // samples per segment for length and travel
        double duration = 0.0;
        double speed = 0.0;  // world units per second; used instead of the duration when positive
    };

    PathTweenState(Transform& transform, std::vector<Vector3> waypoints, Settings settings, Easing easing);

    // Turns the transform every frame to face the point `lookAhead` (a fraction of the path's length) further
    // along, keeping `up` as its up; 0 leaves the rotation alone.
    void SetLookAhead(float lookAhead, Vector3 up);
    const Spline& GetSpline() const { return spline; }

protected:
    void Startup() override;
    void Render(double progress, int cycle) override;

private:
    void Lay(Vector3 start);

    Transform* transform;  // touched only while the target guard reports its object alive
    std::vector<Vector3> waypoints;
    Settings settings;
    Spline spline;
    float lookAhead = 0.0f;
    Vector3 lookUp = Vector3::Up();
};

}  // namespace OrcaWorks::Platform
