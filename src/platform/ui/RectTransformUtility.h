// Conversions between rectangle transforms, world points and screen points.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Platform {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The screen point (pixels, origin bottom-left) of a world point seen through `camera`. With no camera the
    // world point is taken as already in screen pixels, as on an overlay canvas.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // Whether the rectangle, seen through `camera` (none for an overlay), covers the screen point. Edges count
    // as inside; a rectangle with a corner behind the camera, or with no area, covers nothing.
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint, const Camera* camera);
};

}  // namespace OrcaWorks::Platform
