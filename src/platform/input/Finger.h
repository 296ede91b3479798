// One finger (or mouse button) on the screen, from the frame it goes down to the frame it goes up.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Platform {

class Camera;

// A value record: listeners receive the touch library's current view of the finger and may copy it.
// Positions are screen pixels, origin bottom-left, y up; times are unscaled engine time.
class Finger {
public:
    Finger(int index, Vector2 screenPosition, double downTime, bool overGui);

    // The pointer id the front end gave the finger.
    int Index() const { return index; }
    Vector2 ScreenPosition() const { return screenPosition; }
    Vector2 StartScreenPosition() const { return startScreenPosition; }
    // Where the finger was at the end of the previous frame (where it went down, in its first frame).
    Vector2 LastScreenPosition() const { return lastScreenPosition; }
    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    double DownTime() const { return downTime; }
    // Seconds since the finger went down; once it is up, how long it was held.
    double Age() const;
    // True from the frame the finger goes up.
    bool IsUp() const { return up; }
    // Whether something drawn over the scene (a user-interface control) covered the point where the finger
    // went down: the cover test of the touch library answers it.
    bool IsOverGui() const { return overGui; }
    // A ray from `camera` through the finger's current position.
    Ray GetRay(const Camera& camera) const;

private:
    friend class TouchInput;

    int index;
    Vector2 screenPosition;
    Vector2 startScreenPosition;
    Vector2 lastScreenPosition;
    double downTime;
    double upTime = 0.0;
    bool up = false;
    bool overGui;
};

}  // namespace OrcaWorks::Platform
