#include "ui/BaseFeedback.h"

#include <algorithm>

#include "platform/async/Wait.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/random/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace OrcaWorks::UI {

using namespace Platform;

namespace {
// The wobble's side is a cosmetic coin toss with a generator of its own, so showing a feedback never shifts the
// game's seeded picks (a replay with feedbacks makes the same moves as one without).
struct SideToss {
    Random random{0x5eed};
};

Random& sideToss() { return Engine::Current().State<SideToss>().random; }
}  // namespace

void BaseFeedback::Initialize() {
    BaseWindow::Initialize();
    if (RectTransform* panel = content.Get()) {
        contentRestPosition = panel->AnchoredPosition();
        contentRestRotation = panel->GetTransform().LocalRotation();
    }
    SetDefaults();
    isInitialized = true;
}

void BaseFeedback::SetDefaults() {
    if (CanvasGroup* group = FadeGroup()) group->SetAlpha(1.0f);
    if (RectTransform* panel = content.Get()) {
        panel->GetTransform().SetLocalScale(Vector3::Zero());
        // The drift and the wobble leave the content moved and turned: a pooled feedback starts each use where
        // its template put it, not where its last use ended.
        panel->SetAnchoredPosition(contentRestPosition);
        panel->GetTransform().SetLocalRotation(contentRestRotation);
    }
}

void BaseFeedback::OnPreAppear() {
    BaseWindow::OnPreAppear();
    // A tween left from an earlier showing would go on writing scale, rotation or position into
    // this one.
    StopTweens();
    // The flipped sign stays in the field: after SetRotationAngle(30), RotationAngle() may return
    // -30, and the next toss starts from there.
    if (sideToss().Range(0, 2) == 1) rotationAngle = -rotationAngle;
    PlaceAtAppearPosition();
}

void BaseFeedback::PlaceAtAppearPosition() {
    // World position first: the anchored position read below follows from it.
    GetTransform().SetPosition(appearPosition);
    if (RectTransform* own = Rectangle()) {
        Vector3 anchored = own->AnchoredPosition3D();
        anchored.z = 0.0f;
        own->SetAnchoredPosition3D(anchored);
        appearAncPosition = own->AnchoredPosition();
    }
}

Routine BaseFeedback::AppearProgress() {
    RectTransform* panel = content.Get();
    if (panel == nullptr) co_return;
    Transform& turned = panel->GetTransform();
    // With the defaults, step is 0.25 / 5 = 0.05 s and wobbleStart 0.1 + 0.025 = 0.125 s. The max
    // keeps a repeat count of 0 from dividing by zero.
    const float step = duration / static_cast<float>(std::max(rotationRepeat, 1));
    const float wobbleStart = WOBBLE_DELAY + step / 2.0f;

    TweenSequence show = Tweens::CreateSequence();
    show.Append(Tweens::Scale(turned, scale, POP_TIME).SetEase(Ease::OutBack));
    show.Insert(WOBBLE_DELAY,
                Tweens::LocalRotate(turned, Vector3{0, 0, rotationAngle}, step / 2.0f).SetEase(Ease::InOutSine));
    // The insert above makes a half swing from the centre to one side; from there each full swing
    // crosses to the other side and back in turn.
    show.Insert(wobbleStart, Tweens::LocalRotate(turned, Vector3{0, 0, -rotationAngle}, step)
                                 .SetEase(Ease::InOutSine)
                                 .SetLoops(rotationRepeat, LoopType::Yoyo));
    const float wobbleEnd = wobbleStart + step * static_cast<float>(rotationRepeat);
    if (hasFadeOffDisappear) {
        const float drift = step * static_cast<float>(rotationRepeat) + DRIFT_EXTRA;
        // The content drifts by the offset from where it sits inside the feedback. (Sent to the feedback's own
        // anchored position plus the offset, a content nested in a placed feedback would leave the screen.)
        Ref<RectTransform> moved(panel);
        const Vector2 from = panel->AnchoredPosition();
        show.Insert(wobbleStart, Tweens::To([moved] { return moved ? moved->AnchoredPosition() : Vector2{}; },
                                            [moved](Vector2 p) {
                                                // The Ref is checked at each step, since the panel
                                                // may be gone while the tween still runs.
                                                if (RectTransform* r = moved.Get()) r->SetAnchoredPosition(p);
                                            },
                                            from + disappearAncOffset, drift)
                                     .SetEase(Ease::OutSine));
        if (CanvasGroup* group = FadeGroup()) {
            Ref<CanvasGroup> faded(group);
            show.Insert(wobbleStart, Tweens::To([faded] { return faded ? faded->Alpha() : 0.0f; },
                                                [faded](float a) {
                                                    if (CanvasGroup* g = faded.Get()) g->SetAlpha(a);
                                                },
                                                0.0f, drift));
        }
    } else {
        show.Insert(wobbleEnd, Tweens::LocalRotate(turned, Vector3::Zero(), step / 2.0f).SetEase(Ease::InOutSine));
        // Appended, so shrinking starts once the turn back to zero has ended: with the defaults at
        // 0.375 + 0.025 = 0.4 s.
        show.Append(Tweens::Scale(turned, 0.0f, POP_TIME).SetEase(Ease::InBack));
    }
    // The same key StopTweens kills by; without it a despawned feedback would keep animating.
    show.SetId(TweenKey(panel));
    show.SetTarget(static_cast<Object*>(panel));
    auto showing = Wait::While([show] { return show.IsActive(); });
    co_await showing;
}

void BaseFeedback::OnAppearingComplete() {
    BaseWindow::OnAppearingComplete();
    GameObject& object = GetGameObject();
    // A feedback that did not come from the pool stays where it is, faded out or shrunk.
    if (PoolManager::IsSpawned(&object)) PoolManager::Current().Despawn(&object);
}

void BaseFeedback::OnSpawned() {
    StopTweens();
    SetDefaults();
}

void BaseFeedback::OnDespawned() {
    // Tweens stop before the reset, or a running one would overwrite the restored alpha and scale.
    StopTweens();
    SetDefaults();
}

void BaseFeedback::StopTweens() {
    if (RectTransform* panel = content.Get()) TweenManager::Current().Kill(TweenKey(panel));
}

}  // namespace OrcaWorks::UI
