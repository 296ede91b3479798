// World to screen through one camera, with its matrices built once for a whole frame instead of per point.
#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Platform {
class Camera;
}

namespace OrcaWorks::Drawing {

class ScreenProjection {
public:
    explicit ScreenProjection(const Platform::Camera& camera);

    // Screen pixels (origin bottom-left, y up) with z the distance in front of the camera, as
    // Camera::WorldToScreenPoint gives.
    Platform::Vector3 Project(Platform::Vector3 world) const;
    bool InDepthRange(float depth) const { return depth >= nearPlane && depth <= farPlane; }
    // Screen pixels per world unit at a point, along the camera's up axis.
    float PixelsPerUnit(Platform::Vector3 world) const;
    Platform::Rect PixelRect() const { return pixels; }
    // An orthographic view maps the world onto the screen by an affine map, so straight projections of a shape's
    // axes describe its outline.
    bool IsOrthographic() const { return orthographic; }

private:
    Platform::Matrix4x4 worldToCamera;
    Platform::Matrix4x4 projection;
    Platform::Vector3 up;
    Platform::Rect pixels;
    float nearPlane;
    float farPlane;
    bool orthographic;
};

}  // namespace OrcaWorks::Drawing
