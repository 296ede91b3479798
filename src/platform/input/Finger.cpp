/*
 * Sets all three positions of a new finger to the point where it went down, so its delta starts at
 * zero, and derives its age and ray on request.
 */
#include "platform/input/Finger.h"

#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

Finger::Finger(int index_, Vector2 screenPosition_, double downTime_, bool overGui_)
    : index(index_),
      screenPosition(screenPosition_),
      startScreenPosition(screenPosition_),
      lastScreenPosition(screenPosition_),
      downTime(downTime_),
      overGui(overGui_) {}

// Down at 2.0 and up at 2.15 gives 0.15 from then on, however late it is asked.
double Finger::Age() const { return (up ? upTime : Time::UnscaledTime()) - downTime; }

Ray Finger::GetRay(const Camera& camera) const { return camera.ScreenPointToRay(screenPosition); }

}  // namespace OrcaWorks::Platform
