#include "platform/ui/RectTransformUtility.h"

#include <array>

#include "platform/camera/Camera.h"
#include "platform/ui/RectTransform.h"

namespace OrcaWorks::Platform {

namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) return {worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    std::array<Vector3, 4> world;
    rect.GetWorldCorners(world);
    std::array<Vector2, 4> screen;
    for (std::size_t i = 0; i < world.size(); ++i) {
        if (camera != nullptr && camera->WorldToScreenPoint(world[i]).z <= 0.0f) return false;
        screen[i] = WorldToScreenPoint(camera, world[i]);
    }
    // The projected rectangle is a convex quad, wound either way (a mirrored scale flips it): the point is inside
    // when it lies on the same side of all four edges.
    bool anyPositive = false;
    bool anyNegative = false;
    float area = 0.0f;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        const Vector2 from = screen[i];
        const Vector2 to = screen[(i + 1) % screen.size()];
        const float side = Cross(to - from, screenPoint - from);
        anyPositive = anyPositive || side > 0.0f;
        anyNegative = anyNegative || side < 0.0f;
        area += Cross(from, to);
    }
    return area != 0.0f && !(anyPositive && anyNegative);
}

}  // namespace OrcaWorks::Platform
