// A view into the world: perspective or orthographic projection onto a part of the screen, with conversions
// between world, viewport and screen coordinates.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/DrawnChanges.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Component.h"

namespace OrcaWorks::Platform {

// Coordinates: the camera looks along +z of its transform (its scale is ignored).
// - viewport: (0, 0) bottom-left to (1, 1) top-right of the camera's rect;
// - screen: pixels, (0, 0) at the bottom-left of the screen, y up;
// in both, z is the distance in world units in front of the camera, measured along its forward axis.
class Camera : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MAINCamera";
    static constexpr const char* UI_CAMERA_TAG = "UICamera";
    static constexpr float MIN_NEAR_CLIP_PLANE = 0.01f;

    // The first active and enabled camera whose object carries `tag`, in scene order; null when none.
    static Camera* FindByTag(const std::string& tag);
    // FindByTag(MAIN_CAMERA_TAG).
    static Camera* Main();
    // Every active and enabled camera, lowest depth first: the order in which they are drawn.
    static std::vector<Camera*> AllCameras();

    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool value) { DrawnChanges::Assign(orthographic, value); }
    // Vertical field of view in degrees, kept inside (0, 180).
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);
    // Half the vertical extent of the view in world units (orthographic mode); kept positive.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value);
    // The near plane is kept at least MIN_NEAR_CLIP_PLANE away; a far plane at or before it is pushed past it.
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value);
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { DrawnChanges::Assign(farClipPlane, value); }

    // The part of the screen drawn into, in viewport units of the whole screen; clipped to the screen.
    Rect GetRect() const { return rect; }
    void SetRect(Rect value);
    // The rect in screen pixels; at least one pixel each way.
    Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    float Aspect() const;

    // Cameras with a higher depth are drawn over those with a lower one.
    float Depth() const { return depth; }
    void SetDepth(float value) { DrawnChanges::Assign(depth, value); }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { DrawnChanges::Assign(backgroundColor, value); }

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    // Camera space to clip space; see Matrix4x4::Perspective for the conventions.
    Matrix4x4 ProjectionMatrix() const;

    // A point behind a perspective camera has a negative z; its x and y are then mirrored, as projected.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Rays start on the near plane; perspective rays spread from the camera, orthographic ones run along its
    // forward axis.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    float EffectiveFarPlane() const;
    // Half the width (x) and height (y) of the view at depth 1 (perspective) or at any depth (orthographic).
    Vector2 HalfExtent() const;

    bool orthographic = false;
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
};

}  // namespace OrcaWorks::Platform
