// The game's two cameras, found by tag: the world camera and the user-interface camera.
#pragma once

#include <optional>

#include "framework/BaseSystem.h"
#include "platform/camera/Camera.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Systems {

class CameraSystem : public BaseSystem<CameraSystem> {
public:
    static constexpr const char* UI_CAMERA_TAG = "UICamera";
    static constexpr const char* MAIN_CAMERA_TAG = "MAINCamera";

    // The cached camera, else the camera of the object with the tag; none when the scenes hold no such camera.
    // A destroyed camera is looked up again.
    Platform::Camera* UICamera();
    Platform::Camera* MainCamera();

    // A world position seen by the main camera, placed at the same screen spot and distance in front of the
    // user-interface camera. Without both cameras the position comes back unchanged.
    Platform::Vector3 FromMainWorldPointToUIWorldPoint(Platform::Vector3 position);

    // Shakes `camera` (the main camera when none) and puts it back where it was when the shake ends. A shake
    // still running is completed first.
    void Shake(Platform::Camera* camera = nullptr, float duration = 1.0f, float strength = 0.25f, int vibrato = 25,
               int randomness = 90, bool fadeOut = true);

private:
    static Platform::Camera* Lookup(Platform::Ref<Platform::Camera>& cached, const char* tag);

    Platform::Ref<Platform::Camera> uiCamera;
    Platform::Ref<Platform::Camera> mainCamera;
};

}  // namespace OrcaWorks::Systems
