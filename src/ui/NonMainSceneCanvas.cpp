/*
 * On creation, switches the object's canvas to camera rendering, gives it the shared
 * user-interface camera and sets its plane distance. An object without a canvas is left alone.
 */
#include "ui/NonMainSceneCanvas.h"

#include "framework/Orca.h"
#include "platform/objects/GameObject.h"
#include "services/CameraSystem.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::UI {

Platform::Canvas* NonMainSceneCanvas::canvas() {
    if (!_canvas) _canvas = GetGameObject().GetComponent<Platform::Canvas>();
    return _canvas.Get();
}

void NonMainSceneCanvas::OnCreated() {
    Platform::Canvas* own = canvas();
    if (own == nullptr) return;
    own->SetRenderMode(Platform::CanvasRenderMode::ScreenSpaceCamera);
    // Without a camera system the render mode and distance are still set.
    if (auto* cameras = Systems::Orca::GetSystem<Systems::CameraSystem>()) own->SetWorldCamera(cameras->UICamera());
    own->SetPlaneDistance(static_cast<float>(WindowSystem::PLANE_DISTANCE));
}

}  // namespace OrcaWorks::UI
