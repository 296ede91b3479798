/*
 * Maps world points to screen pixels with matrices, pixel rectangle and clip planes copied from
 * the camera at construction, so an instance keeps the view it was built with.
 */
#include "drawing/ScreenProjection.h"

#include <cmath>

#include "platform/camera/Camera.h"
#include "platform/objects/Transform.h"

namespace OrcaWorks::Drawing {

using Platform::Vector3;

ScreenProjection::ScreenProjection(const Platform::Camera& camera)
    : worldToCamera(camera.WorldToCameraMatrix()),
      projection(camera.ProjectionMatrix()),
      up(camera.GetTransform().Up()),
      pixels(camera.PixelRect()),
      nearPlane(camera.NearClipPlane()),
      farPlane(camera.FarClipPlane()),
      orthographic(camera.IsOrthographic()) {}

Vector3 ScreenProjection::Project(Vector3 world) const {
    const Vector3 local = worldToCamera.MultiplyPoint3x4(world);
    const Vector3 clip = projection.MultiplyPoint(local);
    // Projected x and y run from -1 to 1 across the view: with `pixels.x` 0 and a width of 800,
    // 0.5 lands at 600.
    return {pixels.x + (clip.x + 1.0f) * 0.5f * pixels.width, pixels.y + (clip.y + 1.0f) * 0.5f * pixels.height,
            local.z};
}

float ScreenProjection::PixelsPerUnit(Vector3 world) const {
    const Vector3 a = Project(world);
    // A step along the camera's up axis keeps the depth, so perspective does not skew the measured
    // length.
    const Vector3 b = Project(world + up);
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace OrcaWorks::Drawing
