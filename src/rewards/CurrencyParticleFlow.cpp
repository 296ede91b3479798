/*
 * Flies copies of a sprite to a target in the user interface and reports the amount when they
 * land. Both MoveFromTo overloads settle the start point in user-interface world space and hand it
 * to Start, which packs all it needs into a FlightPlan and starts a routine on the shared
 * scheduler. The routine makes the icons, waits a frame, tweens them, punches the target and calls
 * back last. Objects may vanish between frames, so they are held as Refs and looked up again after
 * each wait.
 */
#include "rewards/CurrencyParticleFlow.h"

#include <vector>

#include "framework/Orca.h"
#include "platform/async/RoutineRunner.h"
#include "platform/async/Wait.h"
#include "platform/camera/Camera.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "services/CameraSystem.h"

namespace OrcaWorks::TrailKnot::Currencies {

using namespace Platform;

namespace {

// The icons of one flight; whatever is left of them goes with the flight, also when it is cancelled midway.
struct FlightIcons {
    std::vector<Ref<GameObject>> icons;
    FlightIcons() = default;
    // A copy would destroy the same icons a second time, and earlier than the flight ends.
    FlightIcons(const FlightIcons&) = delete;
    FlightIcons& operator=(const FlightIcons&) = delete;
    ~FlightIcons() {
        for (const Ref<GameObject>& icon : icons)
            if (GameObject* object = icon.Get()) object->Destroy();
    }
};

// Passed by value into the routine, which outlives the call that started it; the sprite name is
// therefore a copy and the scene objects are Refs.
struct FlightPlan {
    std::string sprite;
    Vector3 from;
    Ref<RectTransform> to;
    Ref<GameObject> parent;  // the icons are made below it
    float time;
    float startScale;
    int count;
    std::optional<double> amount;
    CurrencyParticleFlow::Arrival onComplete;
};

Routine DestroyAfterTime(FlightPlan plan) {
    FlightIcons flight;
    RectTransform* target = plan.to.Get();
    GameObject* parent = plan.parent.Get();
    if (target == nullptr || parent == nullptr) co_return;
    const Vector2 size = target->GetRect().Size();
    for (int i = 0; i < plan.count; ++i) {
        GameObject* icon = GameObject::CreateChild("CurrencyIcon", *parent);
        RectTransform& rect = RectTransform::GetOrAdd(*icon);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(size);
        auto* image = icon->AddComponent<UIImage>();
        image->SetSprite(plan.sprite);
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);  // a flying icon never takes a touch
        icon->GetTransform().SetPosition(plan.from);
        // Placing the icon by world position can leave it in front of or behind its parent's
        // plane. Setting z to 0 brings it back, so this has to follow SetPosition.
        Vector3 anchored = rect.AnchoredPosition3D();
        anchored.z = 0.0f;
        rect.SetAnchoredPosition3D(anchored);
        icon->GetTransform().SetLocalScale(Vector3::One() * plan.startScale);
        flight.icons.emplace_back(icon);
    }
    co_await Wait::NextFrame();

    Tween lastMove;
    for (const Ref<GameObject>& icon : flight.icons) {
        GameObject* object = icon.Get();
        RectTransform* to = plan.to.Get();
        // Leaving early lets FlightIcons remove the icons, and the callback is not called.
        if (object == nullptr || to == nullptr) co_return;
        // Full size is reached halfway: in a flight of 0.7 seconds, after 0.35.
        Tweens::Scale(object->GetTransform(), 1.0f, plan.time * 0.5f).SetEase(Ease::InQuad);
        // The destination is read once, so a target that moves later is not followed. The moves
        // start together and last equally long, so the last one can stand for them all.
        lastMove = Tweens::Move(object->GetTransform(), to->GetTransform().Position(), plan.time).SetEase(Ease::InQuad);
    }
    auto flying = Wait::While([lastMove] { return lastMove.IsActive(); });
    co_await flying;
    // A move stopped short (its icon went with the panel) brings nothing.
    if (!lastMove.IsComplete()) co_return;
    if (RectTransform* to = plan.to.Get()) {
        Transform& punched = to->GetTransform();
        // Another icon may have landed less than PUNCH_TIME ago; its tween would go on changing
        // the scale set here.
        TweenManager::Current().Kill(TweenKey(&punched));
        punched.SetLocalScale(Vector3::One() * CurrencyParticleFlow::PUNCH_SCALE);
        Tweens::Scale(punched, 1.0f, CurrencyParticleFlow::PUNCH_TIME);
    }
    for (const Ref<GameObject>& icon : flight.icons)
        if (GameObject* object = icon.Get()) object->DestroyImmediate();
    // The icons are gone before the callback runs, and the emptied list leaves the destructor
    // nothing to do.
    flight.icons.clear();
    if (plan.onComplete) plan.onComplete(plan.amount);
}

}  // namespace

Vector3 CurrencyParticleFlow::FromMainWorldPointToUIWorldPoint(Vector3 worldPosition, const GameObject& under) {
    auto* cameras = Systems::Orca::GetSystem<Systems::CameraSystem>();
    // Without a camera system, or below without a main camera, the point comes back unconverted.
    if (cameras == nullptr) return worldPosition;
    const Canvas* canvas = Canvas::RootCanvasOf(under);
    if (canvas != nullptr && canvas->RenderMode() == CanvasRenderMode::ScreenSpaceCamera &&
        canvas->WorldCamera() != nullptr)
        return cameras->FromMainWorldPointToUIWorldPoint(worldPosition);
    Camera* main = cameras->MainCamera();
    if (main == nullptr) return worldPosition;
    const Vector3 screen = main->WorldToScreenPoint(worldPosition);
    // The depth from the projection is dropped, as only the pixel position is wanted.
    return {screen.x, screen.y, 0.0f};
}

void CurrencyParticleFlow::MoveFromTo(const std::string& sprite, Vector3 fromWorldPosition, RectTransform& to,
                                      Transform& parent, Arrival onComplete) const {
    Start(sprite, FromMainWorldPointToUIWorldPoint(fromWorldPosition, parent.GetGameObject()), to, parent,
          std::move(onComplete));
}

void CurrencyParticleFlow::MoveFromTo(const std::string& sprite, RectTransform& from, RectTransform& to,
                                      Transform& parent, Arrival onComplete) const {
    from.GetTransform().SetAsLastSibling();
    Start(sprite, from.GetTransform().Position(), to, parent, std::move(onComplete));
}

void CurrencyParticleFlow::Start(const std::string& sprite, Vector3 fromUiWorld, RectTransform& to, Transform& parent,
                                 Arrival onComplete) const {
    // The routine gets copies of the fields, so the CurrencyParticleFlow itself may be a local
    // that ends right after this call, as it is in the panel.
    FrameScheduler::StartRoutine(DestroyAfterTime(FlightPlan{sprite, fromUiWorld, Ref<RectTransform>(&to),
                                                             Ref<GameObject>(&parent.GetGameObject()), time, startScale,
                                                             count, currencyAmount, std::move(onComplete)}));
}

}  // namespace OrcaWorks::TrailKnot::Currencies
