/*
 * Finds the world and interface cameras by tag, converts points from one view to the other and
 * shakes a camera. Conversion and the default shake go through the same cached look-up, so both
 * pick up a replaced camera at their next call.
 */
#include "services/CameraSystem.h"

#include "platform/objects/GameObject.h"
#include "platform/tween/ShakeTweens.h"
#include "platform/tween/TweenManager.h"

namespace OrcaWorks::Systems {

using namespace Platform;

// `cached` is the caller's own member, filled here. A failed search leaves it empty, so the next
// call searches again.
Camera* CameraSystem::Lookup(Ref<Camera>& cached, const char* tag) {
    if (Camera* camera = cached.Get()) return camera;
    cached = Camera::FindByTag(tag);
    return cached.Get();
}

Camera* CameraSystem::UICamera() { return Lookup(uiCamera, UI_CAMERA_TAG); }

Camera* CameraSystem::MainCamera() { return Lookup(mainCamera, MAIN_CAMERA_TAG); }

Vector3 CameraSystem::FromMainWorldPointToUIWorldPoint(Vector3 position) {
    Camera* main = MainCamera();
    Camera* ui = UICamera();
    if (main == nullptr || ui == nullptr) return position;
    // The screen point keeps its distance from the main camera as depth.
    return ui->ScreenToWorldPoint(main->WorldToScreenPoint(position));
}

void CameraSystem::Shake(Camera* camera, float duration, float strength, int vibrato, int randomness, bool fadeOut) {
    if (camera == nullptr) camera = MainCamera();
    if (camera == nullptr) return;
    Transform& transform = camera->GetTransform();
    // Completing the old shake runs its OnComplete, which restores the resting place before it is
    // read below. Otherwise an offset from mid-shake would be taken as the resting place, and the
    // camera would drift with each overlapping shake.
    TweenManager::Current().Kill(TweenKey(&transform), true);
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    Ref<Camera> shaken(camera);
    Tweens::ShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato,
                          static_cast<float>(randomness), fadeOut)
        .OnComplete([shaken, position, rotation] {
            // Restores the placement from the start of the shake, so a move made by other code
            // meanwhile is undone.
            if (Camera* c = shaken.Get()) {
                c->GetTransform().SetPosition(position);
                c->GetTransform().SetRotation(rotation);
            }
        });
}

}  // namespace OrcaWorks::Systems
