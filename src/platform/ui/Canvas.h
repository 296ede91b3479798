// The root of a user-interface tree: how it is placed (over the screen, in front of a camera, in the world) and
// in which order canvases are drawn.
#pragma once

#include <vector>

#include "platform/engine/DrawnChanges.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {

class Camera;
class GameObject;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A root canvas (no active canvas above it) in a screen-space mode sizes its rectangle transform to the screen in
// canvas units, where one unit is ScaleFactor() pixels, and places its object:
// - overlay: world space is screen pixels, so the canvas sits centred on the screen;
// - camera: the canvas faces the camera at the plane distance, scaled to fill the camera's view exactly; with no
//   camera it is placed as an overlay.
// A world-space canvas and every nested canvas are left where they are put. A root screen-space canvas should be
// a root object (or below unscaled, unrotated ones), since it sets its world placement.
// The layout is brought up to date when the canvas is enabled or changed, every late update, and before every
// pointer hit test, so a new screen size or safe area applies in the same frame.
class Canvas : public Component {
public:
    static constexpr float DEFAULT_PLANE_DISTANCE = 100.0f;

    // Active, enabled root canvases in the order they are drawn: camera and world canvases, then overlays (drawn
    // over everything the cameras show); within each, by sorting order; ties keep the scene order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // The canvas `object` is drawn with: the outermost one on it or above it; none outside every canvas.
    static const Canvas* RootCanvasOf(const GameObject& object);

    CanvasRenderMode RenderMode() const { return renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    Camera* WorldCamera() const { return worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance; }
    void SetPlaneDistance(float distance);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { DrawnChanges::AssignOnScreens(sortingOrder, order); }
    // The screen size the layout was made for; only its height counts (the canvas scales with the screen height).
    // A height of 0 or less turns scaling off.
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);

    // Pixels per canvas unit: the screen (or camera) height over the reference height.
    float ScaleFactor() const;
    bool IsRootCanvas() const;
    // The camera through which the canvas is seen for hit tests: none for an overlay (or a camera canvas without
    // camera), the world camera or else the main camera for a world-space canvas.
    Camera* EventCamera() const;

    // Places a root screen-space canvas and fits the safe-area fitters below it.
    void UpdateLayout();

protected:
    void OnCreated() override;
    bool IsDrawnOnScreens() const override { return true; }
    void OnEnabled() override { UpdateLayout(); }
    void OnLateUpdate() override { UpdateLayout(); }

private:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = DEFAULT_PLANE_DISTANCE;
    int sortingOrder = 0;
    Vector2 referenceResolution{1080.0f, 1920.0f};
};

}  // namespace OrcaWorks::Platform
