/*
 * Turns a camera's settings and transform into matrices and point conversions. World points pass
 * through the inverse of the camera's matrix and the projection to viewport units, then through
 * the pixel rect to screen pixels; the way back uses the half extent of the view. Setters clamp
 * first and then hand the value to DrawnChanges, so one that clamps to the stored value counts no
 * change. Nothing is cached: each conversion reads the current transform, rect and screen size.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/Screen.h"
#include "platform/engine/DrawnChanges.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::Platform {

namespace {
constexpr float MIN_FIELD_OF_VIEW = 0.01f;
constexpr float MAX_FIELD_OF_VIEW = 179.99f;
constexpr float MIN_ORTHOGRAPHIC_SIZE = 1e-4f;
constexpr float MIN_CLIP_DEPTH = 0.01f;
}  // namespace

Camera* Camera::FindByTag(const std::string& tag) {
    for (Camera* camera : Engine::Current().Scenes().FindComponents<Camera>())
        if (camera->IsActiveAndEnabled() && camera->GetGameObject().CompareTag(tag)) return camera;
    return nullptr;
}

Camera* Camera::Main() { return FindByTag(MAIN_CAMERA_TAG); }

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = Engine::Current().Scenes().FindComponents<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->IsActiveAndEnabled(); });
    // Stable, so cameras of equal depth keep the order FindComponents gave them and do not swap
    // places between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

void Camera::SetFieldOfView(float degrees) {
    DrawnChanges::Assign(fieldOfView, std::clamp(degrees, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW));
}

void Camera::SetOrthographicSize(float value) {
    DrawnChanges::Assign(orthographicSize, std::max(value, MIN_ORTHOGRAPHIC_SIZE));
}

void Camera::SetNearClipPlane(float value) {
    DrawnChanges::Assign(nearClipPlane, std::max(value, MIN_NEAR_CLIP_PLANE));
}

// The stored far plane stays as it was set, so the two planes can be set in either order: near 5
// with far 3 gives 5.01 here, and lowering near to 1 makes the 3 count again.
float Camera::EffectiveFarPlane() const { return std::max(farClipPlane, nearClipPlane + MIN_CLIP_DEPTH); }

void Camera::SetRect(Rect value) {
    const float x = Mathf::Clamp01(value.x);
    const float y = Mathf::Clamp01(value.y);
    // Clips the edges, not the size: x -0.25 with width 1 ends at 0.75, which leaves x 0 and width
    // 0.75. The far edges are held at or above x and y, so a rect wholly outside gets zero size,
    // never a negative one.
    DrawnChanges::Assign(rect,
                         Rect{x, y, std::clamp(value.XMax(), x, 1.0f) - x, std::clamp(value.YMax(), y, 1.0f) - y});
}

Rect Camera::PixelRect() const {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // The one-pixel minimum keeps Aspect and ScreenToViewportPoint from dividing by zero when the
    // rect is empty.
    return {rect.x * width, rect.y * height, std::max(rect.width * width, 1.0f), std::max(rect.height * height, 1.0f)};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Vector2 Camera::HalfExtent() const {
    // At 90 degrees the tangent of the half angle is 1, so the perspective view reaches one unit
    // up at depth 1.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::DEG_TO_RAD * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const Transform& t = GetTransform();
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One());
}

Matrix4x4 Camera::WorldToCameraMatrix() const { return CameraToWorldMatrix().Inverse(); }

Matrix4x4 Camera::ProjectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, EffectiveFarPlane());
    const Vector2 half = HalfExtent();
    return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, EffectiveFarPlane());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector3 clip = ProjectionMatrix().MultiplyPoint(local);
    // Projected x and y run from -1 to 1 across the view, so 0 becomes 0.5. The depth comes from
    // camera space, because the projected z is not a distance in world units.
    return {(clip.x + 1.0f) * 0.5f, (clip.y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Solved directly rather than through the inverse projection, which loses depth precision far away.
    const Vector2 half = HalfExtent();
    // The perspective view widens in step with depth: with a half height of 1, viewport y 1 at z
    // 10 lies 10 units up.
    const float scale = orthographic ? 1.0f : viewport.z;
    const Vector3 local{(viewport.x * 2.0f - 1.0f) * half.x * scale, (viewport.y * 2.0f - 1.0f) * half.y * scale,
                        viewport.z};
    return CameraToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // The near plane is at least MIN_NEAR_CLIP_PLANE away, so this difference is never zero.
    const Vector3 direction = orthographic ? GetTransform().Forward() : origin - GetTransform().Position();
    return {origin, direction};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 viewport = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
    return ViewportPointToRay({viewport.x, viewport.y});
}

}  // namespace OrcaWorks::Platform
