/*
 * Flies pooled icons to the star counter, either as a train started by an event or as a single
 * icon started by a direct call. Both ways take an icon with TakeIcon, move it with one tween for
 * x and one for y, and hand it back through Landing. Points are passed around in screen pixels and
 * turned into the content's units just before they are used. The pool and the main canvas are
 * looked up on first need and then remembered.
 */
#include "ui/AnimatedItemWindow.h"

#include <array>

#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "services/GamePlayPoolSystem.h"
#include "ui/AnimateItemEvent.h"
#include "ui/AnimatedItemViewPoolController.h"
#include "ui/StaticMainCanvas.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::UI {

using namespace Platform;

namespace {
// A tween of one coordinate of a rectangle's anchored position; the other stays as it is each frame.
Tween MoveAnchored(RectTransform& rect, int axis, float to, float duration) {
    // The tween may outlive the rectangle, so it holds a Ref: once that is empty, the getter gives
    // 0 and the setter does nothing.
    Ref<RectTransform> moved(&rect);
    return Tweens::To(
               [moved, axis] {
                   return moved ? (axis == 0 ? moved->AnchoredPosition().x : moved->AnchoredPosition().y) : 0.0f;
               },
               [moved, axis](float value) {
                   if (RectTransform* r = moved.Get()) {
                       // Reading the position afresh and replacing one coordinate lets the x and y
                       // tweens run side by side on one rectangle, each with its own easing. That
                       // difference in easing is what bends the path.
                       Vector2 p = r->AnchoredPosition();
                       (axis == 0 ? p.x : p.y) = value;
                       r->SetAnchoredPosition(p);
                   }
               },
               to, duration)
        .SetTarget(&rect.GetTransform());
}
}  // namespace

void AnimatedItemWindow::OnEnabled() { subscriptions.Add(this, &AnimatedItemWindow::OnAnimateItem); }

void AnimatedItemWindow::OnDisabled() { subscriptions.Clear(); }

void AnimatedItemWindow::OnAnimateItem(const AnimateItemEvent& data) {
    RectTransform* origin = data.Origin();
    if (origin == nullptr) return;
    // The origin is measured here, before the routine starts, so the flight no longer depends on
    // the rectangle that asked for it.
    StartRoutine(AnimateItem(data.ItemSprite(), data.Followers(), ScreenCentreOf(*origin), data.Target()));
}

// The sprite name is taken by value because the routine goes on after the event and its data may
// be gone; a reference could dangle after the first wait.
Routine AnimatedItemWindow::AnimateItem(std::string itemSprite, int followers, Vector2 origin,
                                        AnimatedItemTargetType target) {
    // With 4 followers, 5 icons leave at 0, 0.1, 0.2, 0.3 and 0.4 seconds, and the last one lands
    // at about 1.05.
    const int count = followers + 1;
    for (int i = 0; i < count; ++i) {
        AnimatedItemView* view = TakeIcon(itemSprite, origin);
        if (view == nullptr) co_return;
        Transform& icon = view->GetTransform();
        icon.SetLocalScale(Vector3::One() * INITIAL_SCALE);
        RectTransform& rect = RectTransform::GetOrAdd(view->GetGameObject());
        // Measured again for each icon, so later icons follow a counter that has moved; one
        // already flying keeps its old goal.
        const Vector2 to = ToContent(GetTargetScreenPosition(target));
        // Both moves last equally long, but only this one carries the landing, so the icon is
        // handed back once. The steady x against a y that overshoots and settles gives the curve.
        MoveAnchored(rect, 0, to.x, STEP_DURATION).SetEase(Ease::Linear).OnComplete(Landing(*view));
        MoveAnchored(rect, 1, to.y, STEP_DURATION).SetEase(Ease::OutBack);
        TweenSequence pulse = Tweens::CreateSequence();
        pulse.Append(Tweens::Scale(icon, 1.0f, STEP_DURATION / 2).SetEase(Ease::Linear))
            .Append(Tweens::Scale(icon, INITIAL_SCALE, STEP_DURATION / 2).SetEase(Ease::Linear));
        pulse.SetTarget(&icon);
        // A whole turn takes 360 / 90 = 4 seconds, so an icon turns only about 58 degrees in its
        // 0.65 seconds of flight. Being relative, the spin starts from whatever turn the icon has.
        Tweens::LocalRotate(icon, Vector3{0.0f, 0.0f, 360.0f}, 360.0f / SPIN_SPEED)
            .SetEase(Ease::Linear)
            .SetRelative(true);
        if (i + 1 < count) co_await Wait::Seconds(RELEASE_INTERVAL);
    }
}

void AnimatedItemWindow::AnimateCollectedItem(const std::string& itemSprite, Vector2 origin,
                                              AnimatedItemTargetType target, float /*baseDelay*/) {
    AnimatedItemView* view = TakeIcon(itemSprite, origin);
    if (view == nullptr) return;
    Transform& icon = view->GetTransform();
    // A pooled icon comes back at the size and turn its last flight left it at.
    icon.SetLocalScale(Vector3::One());
    icon.SetLocalRotation(Quaternion::Identity());
    RectTransform& rect = RectTransform::GetOrAdd(view->GetGameObject());
    const Vector2 to = ToContent(GetTargetScreenPosition(target));
    // In-back with a large overshoot: the icon first swings away from the counter, then dives into it.
    const float s = COLLECTED_OVERSHOOT;
    // The end slopes 0 and s + 3 are those of the in-back curve (s + 1)t³ - s·t², so two keys are
    // enough to reproduce it. With s = 3.2 it is at -0.275 halfway: for a counter 400 units to the
    // right, the icon is then 110 units left of its start.
    const Easing swing(AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, s + 3.0f, s + 3.0f}});
    MoveAnchored(rect, 0, to.x, COLLECTED_FLIGHT_TIME).SetEase(swing).OnComplete(Landing(*view));
    MoveAnchored(rect, 1, to.y, COLLECTED_FLIGHT_TIME).SetEase(Ease::Linear);
    TweenSequence swell = Tweens::CreateSequence();
    swell.Append(Tweens::Scale(icon, COLLECTED_SWELL, COLLECTED_FLIGHT_TIME / 3).SetEase(Ease::Linear))
        .Append(Tweens::Scale(icon, 1.0f, COLLECTED_FLIGHT_TIME * 2 / 3).SetEase(Ease::Linear));
    swell.SetTarget(&icon);
}

AnimatedItemView* AnimatedItemWindow::TakeIcon(const std::string& itemSprite, Vector2 origin) {
    AnimatedItemViewPoolController* pool = poolController();
    RectTransform* content = contentRect.Get();
    // Checked before the pool is asked, so no icon is taken out that could not be placed.
    if (pool == nullptr || content == nullptr) return nullptr;
    AnimatedItemView* view = pool->Get(Vector3::Zero());
    if (view == nullptr) return nullptr;
    view->UpdateView(itemSprite);
    view->GetTransform().SetParent(&content->GetTransform(), true);
    const Vector2 start = ToContent(origin);
    // Set after the change of parent, because an anchored position is measured against the parent.
    RectTransform::GetOrAdd(view->GetGameObject()).SetAnchoredPosition3D({start.x, start.y, 0.0f});
    return view;
}

// Builds the callback with Refs, since it runs when the flight ends and the icon or the pool may
// be gone by then. Without the icon it does nothing; without the pool it still hides the icon.
std::function<void()> AnimatedItemWindow::Landing(AnimatedItemView& view) {
    Ref<AnimatedItemView> flying(&view);
    Ref<AnimatedItemViewPoolController> owner(poolController());
    return [flying, owner] {
        AnimatedItemView* done = flying.Get();
        if (done == nullptr) return;
        if (AnimatedItemViewPoolController* controller = owner.Get()) controller->Despawn(done);
        done->GetGameObject().SetActive(false);
    };
}

Vector2 AnimatedItemWindow::GetTargetScreenPosition(AnimatedItemTargetType /*target*/) {
    StaticMainCanvas* canvas = staticMainCanvas();
    RectTransform* spot = canvas != nullptr ? canvas->StarRect() : nullptr;
    // With no main canvas or star spot, the flight heads for screen point (0, 0) instead of being
    // dropped.
    return spot != nullptr ? ScreenCentreOf(*spot) : Vector2{};
}

Vector2 AnimatedItemWindow::ScreenCentreOf(RectTransform& rect) {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    const Canvas* canvas = Canvas::RootCanvasOf(rect.GetGameObject());
    // The middle of two opposite corners is the centre even when the rectangle is turned or its
    // pivot is off centre.
    return RectTransformUtility::WorldToScreenPoint(canvas != nullptr ? canvas->EventCamera() : nullptr,
                                                    (corners[0] + corners[2]) * 0.5f);
}

Vector2 AnimatedItemWindow::ToContent(Vector2 screen) const {
    const RectTransform* content = contentRect.Get();
    const Canvas* canvas = content != nullptr ? Canvas::RootCanvasOf(content->GetGameObject()) : nullptr;
    // At a scale factor of 2, screen x 1080 becomes 540 units. A missing canvas or a factor of 0
    // or less counts as 1, which keeps the division valid.
    const float scale = canvas != nullptr && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    return {screen.x / scale, screen.y / scale};
}

AnimatedItemViewPoolController* AnimatedItemWindow::poolController() {
    // An empty Ref is looked up again on the next call, so a pool that is not there yet can still
    // be found later. Callers must expect null.
    if (!_poolController)
        if (auto* pools = Systems::Orca::GetSystem<Systems::GamePlayPoolSystem>())
            _poolController = pools->GetPoolManager<AnimatedItemViewPoolController>();
    return _poolController.Get();
}

StaticMainCanvas* AnimatedItemWindow::staticMainCanvas() {
    if (!_staticMainCanvas)
        if (auto* windows = Systems::Orca::GetSystem<WindowSystem>())
            _staticMainCanvas = windows->Get<StaticMainCanvas>();
    return _staticMainCanvas.Get();
}

}  // namespace OrcaWorks::UI
