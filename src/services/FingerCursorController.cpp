/*
 * Turns the touch library's finger callbacks into calls on one BaseCursor found among the object's
 * children. A press claims the primary finger, then places, shows and presses the cursor; that
 * finger's moves go through Follow, which maps screen pixels onto the cursor's parent rectangle.
 * The lift gives up the claim, starts the release and schedules the hiding. Initialize has to run
 * before the first press, since it measures the rectangle that Follow scales by, and the listeners
 * are attached only between OnEnabled and OnDisabled.
 */
#include "services/FingerCursorController.h"

#include "framework/Orca.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/input/Finger.h"
#include "platform/input/TouchInput.h"
#include "platform/objects/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "services/CameraSystem.h"
#include "services/FingerCursor.h"

namespace OrcaWorks::Systems {

using namespace Platform;

void FingerCursorController::OnCreated() { cursor = GetGameObject().GetComponentInChildren<BaseCursor>(true); }

void FingerCursorController::Initialize() {
    BaseCursor* target = cursor.Get();
    if (target == nullptr) return;
    target->Initialize();
    // Nowhere to stand before the pointer first presses.
    target->SetActivation(false);
    // The size is read here and nowhere else, so Follow works with the parent's rectangle as it
    // was at the last Initialize.
    if (GameObject* parent = target->GetGameObject().GetParent())
        if (auto* rect = parent->GetComponent<RectTransform>()) size = rect->GetRect().Size();
}

void FingerCursorController::DeInitialize() {
    if (BaseCursor* target = cursor.Get()) target->DeInitialize();
}

void FingerCursorController::SetActive(bool activate) {
    if (BaseCursor* target = cursor.Get()) target->SetActivation(activate);
}

void FingerCursorController::Editor_OpenOrCloseFingerCursor() {
    if (BaseCursor* target = cursor.Get()) target->GetGameObject().SetActive(!target->GetGameObject().IsActiveSelf());
}

void FingerCursorController::OnEnabled() {
    TouchInput& touch = TouchInput::Current();
    downListener = touch.OnFingerDown().Add([this](const Finger& finger) { OnFingerDown(finger); });
    updateListener = touch.OnFingerUpdate().Add([this](const Finger& finger) { OnFingerUpdate(finger); });
    upListener = touch.OnFingerUp().Add([this](const Finger& finger) { OnFingerUp(finger); });
}

void FingerCursorController::OnDisabled() {
    TouchInput& touch = TouchInput::Current();
    // Each handle goes back to 0, its value before any Add, so a repeated disable cannot pass an
    // old handle again.
    touch.OnFingerDown().Remove(std::exchange(downListener, 0));
    touch.OnFingerUpdate().Remove(std::exchange(updateListener, 0));
    touch.OnFingerUp().Remove(std::exchange(upListener, 0));
    // The lift of a finger held across the disable is not heard, and a claim left standing would
    // make OnFingerDown refuse every later press.
    primaryFinger.reset();
}

void FingerCursorController::OnFingerDown(const Finger& finger) {
    // While finger 0 is held, a press by finger 1 changes nothing, and its moves and lift are
    // ignored by the index tests below.
    if (primaryFinger) return;
    primaryFinger = finger.Index();
    TweenManager::Current().Kill(TweenKey(this));  // a hiding still pending from the last lift
    // Placed before it is activated, so the cursor is already at the pointer when it is switched
    // on.
    Follow(finger.ScreenPosition());
    if (BaseCursor* target = cursor.Get()) {
        target->SetActivation(true);
        target->SetState(true);
    }
}

void FingerCursorController::OnFingerUpdate(const Finger& finger) {
    if (primaryFinger == finger.Index()) Follow(finger.ScreenPosition());
}

void FingerCursorController::OnFingerUp(const Finger& finger) {
    if (primaryFinger != finger.Index()) return;
    // Released before the null test, so a missing cursor cannot leave the claim behind.
    primaryFinger.reset();
    Follow(finger.ScreenPosition());
    BaseCursor* target = cursor.Get();
    if (target == nullptr) return;
    target->SetState(false);
    // The touch library knows no pointer that is not held, so once grown back the tip goes rather than stand
    // where the pointer no longer is.
    Ref<BaseCursor> lifted(target);
    // The target ties the delayed call to this controller, which is how the Kill in OnFingerDown
    // finds it. Otherwise a new press within 0.1 s of the lift would have its cursor hidden while
    // still held.
    Tweens::DelayedCall(FingerCursor::SCALE_TIME, [lifted] {
        if (BaseCursor* c = lifted.Get()) c->SetActivation(false);
    }).SetTarget(static_cast<Object*>(this));
}

void FingerCursorController::Follow(Vector2 screenPosition) {
    BaseCursor* target = cursor.Get();
    if (target == nullptr) return;
    auto* cameras = Orca::GetSystem<CameraSystem>();
    Camera* ui = cameras != nullptr ? cameras->UICamera() : nullptr;
    // Without a user-interface camera the canvases overlay the screen: the viewport is the screen itself.
    const Vector3 viewport = ui != nullptr ? ui->ScreenToViewportPoint({screenPosition.x, screenPosition.y, 0.0f})
                                           : Vector3{screenPosition.x / static_cast<float>(Screen::Width()),
                                                     screenPosition.y / static_cast<float>(Screen::Height()), 0.0f};
    // The viewport runs from 0 to 1, so x = 270 on a screen 1080 wide gives 0.25, and 200 in a
    // parent 800 wide.
    target->SetPosition({viewport.x * size.x, viewport.y * size.y, 0.0f});
}

}  // namespace OrcaWorks::Systems
