/*
 * Carries a hand tutorial through its life: reset to invisible on spawn, fade in, rounds of
 * animation, fade out, return to the pool. The window's appearing and disappearing callbacks drive
 * the fades, and each fade's completion starts the next stage. A press while visible stops the
 * pending round and the tweens and asks the window to disappear. Level load and unload switch the
 * touch subscription on and off, which is why it is held apart from the level subscriptions.
 */
#include "services/BaseHandTutorial.h"

#include "board/PointerDownEvent.h"
#include "flow/LevelLoadedEvent.h"
#include "flow/LevelUnloadedEvent.h"
#include "framework/EventManager.h"
#include "platform/async/Wait.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "services/TutorialAppearingCompletedEvent.h"

namespace OrcaWorks::Systems {

using namespace Platform;

BaseHandTutorial::BaseHandTutorial(Ref<UIImage> handImage, Ref<RectTransform> textRect, Ref<Text> text)
    : handImage(std::move(handImage)), textRect(std::move(textRect)), text(std::move(text)) {
    // The parameter has the member's name and has already been moved from, so the member must be
    // read through this.
    if (UIImage* image = this->handImage.Get()) handRect = &image->Rectangle();
}

void BaseHandTutorial::Initialize() {
    BaseWindow::Initialize();
    SetDefaults();
    subscriptions.Add(this, &BaseHandTutorial::OnLevelLoaded);
    subscriptions.Add(this, &BaseHandTutorial::OnLevelUnloaded);
}

void BaseHandTutorial::OnDestroyed() {
    BaseWindow::OnDestroyed();
    StopTweens();
    subscriptions.Clear();
    ListenToTouches(false);
}

void BaseHandTutorial::SetDefaults() {
    if (CanvasGroup* group = FadeGroup()) group->SetAlpha(0.0f);
}

void BaseHandTutorial::OnPreAppear() {
    BaseWindow::OnPreAppear();
    ListenToTouches(true);
}

void BaseHandTutorial::OnAppearingComplete() {
    // Sent before the fade-in starts and also when there is no group to fade.
    EventManager::Send(TutorialAppearingCompletedEvent::Create());
    CanvasGroup* group = FadeGroup();
    if (group == nullptr) return;
    // The tween runs on after this method returns, so its callbacks hold Refs and check them at
    // each step. If the group is gone the getter answers 1, the fade's own target.
    Ref<BaseHandTutorial> self(this);
    Ref<CanvasGroup> fading(group);
    Tweens::To([fading] { return fading ? fading->Alpha() : 1.0f; },
               [fading](float alpha) {
                   if (CanvasGroup* g = fading.Get()) g->SetAlpha(alpha);
               },
               1.0f, FADE_TIME)
        .SetId(TweenKey(handRect.Get()))
        .SetTarget(static_cast<Object*>(group))
        .OnComplete([self] {
            if (BaseHandTutorial* tutorial = self.Get()) tutorial->PlayAnimation(true, false);
        });
}

void BaseHandTutorial::OnDisappearingComplete() {
    // A fade-in may still be running and would write the same alpha as the fade-out below.
    StopTweens();
    CanvasGroup* group = FadeGroup();
    if (group == nullptr) {
        // With nothing to fade, the object goes back at once.
        ReturnToPool();
        return;
    }
    Ref<BaseHandTutorial> self(this);
    Ref<CanvasGroup> fading(group);
    Tweens::To([fading] { return fading ? fading->Alpha() : 0.0f; },
               [fading](float alpha) {
                   if (CanvasGroup* g = fading.Get()) g->SetAlpha(alpha);
               },
               0.0f, FADE_TIME)
        .SetId(TweenKey(handRect.Get()))
        .SetTarget(static_cast<Object*>(group))
        .OnComplete([self] {
            if (BaseHandTutorial* tutorial = self.Get()) {
                // Alpha is reset and the object returned only here, after the fade, so the hand
                // doesn't vanish abruptly.
                tutorial->SetDefaults();
                tutorial->ReturnToPool();
            }
        });
}

void BaseHandTutorial::OnSpawned() {
    // Pooled copies are reused, so tweens and alpha from an earlier showing are cleared here as
    // well as on despawn.
    StopTweens();
    SetDefaults();
}

void BaseHandTutorial::OnDespawned() {
    StopTweens();
    SetDefaults();
}

void BaseHandTutorial::PlayAnimation(bool isFirst, bool delay) {
    // Drops a round still waiting in PlayAfter, so at most one is pending. With `delay` false the
    // wait is 0 and PlayAfter skips it.
    StopAllRoutines();
    StartRoutine(PlayAfter(isFirst, delay ? delayBetweenLoops : 0.0f));
}

Routine BaseHandTutorial::PlayAfter(bool isFirst, float delay) {
    if (delay > 0.0f) co_await Wait::Seconds(delay);
    PlayTutorialAnimation(isFirst);
}

void BaseHandTutorial::OnLevelLoaded(const LevelLoadedEvent& /*e*/) { ListenToTouches(true); }

void BaseHandTutorial::OnLevelUnloaded(const LevelUnloadedEvent& /*e*/) { ListenToTouches(false); }

void BaseHandTutorial::OnPointerDownEvent(const PointerDownEvent& /*e*/) {
    if (!IsVisible()) return;
    // Both stops are needed: a round waiting out its delay has no tween yet, and would start its
    // animation over the fade-out if only the tweens were ended.
    StopAllRoutines();
    StopTweens();
    Disappear(std::nullopt, std::nullopt, false);
    // Later presses must not ask for the disappearance again.
    ListenToTouches(false);
}

void BaseHandTutorial::ListenToTouches(bool listen) {
    if (listen)
        touchSubscription.Add(this, &BaseHandTutorial::OnPointerDownEvent);
    else
        touchSubscription.Clear();
}

void BaseHandTutorial::StopTweens() {
    // Reaches the group fades and those made by FadeImage alike, as they share this key.
    if (RectTransform* rect = handRect.Get()) TweenManager::Current().Kill(TweenKey(rect));
}

Tween BaseHandTutorial::FadeImage(UIImage& image, float alpha, float time) const {
    Ref<UIImage> faded(&image);
    return Tweens::To([faded] { return faded ? faded->GetColor().a : 0.0f; },
                      [faded](float a) {
                          if (UIImage* i = faded.Get()) {
                              // The colour is read afresh at each step and only its alpha
                              // replaced, so a tint changed during the fade is kept.
                              Color color = i->GetColor();
                              color.a = a;
                              i->SetColor(color);
                          }
                      },
                      alpha, time)
        .SetId(TweenKey(handRect.Get()))
        .SetTarget(static_cast<Object*>(&image));
}

void BaseHandTutorial::ReturnToPool() {
    GameObject& object = GetGameObject();
    // Only a copy that came from a pool can go back to one; any other instance is just switched
    // off.
    if (PoolManager::IsSpawned(&object))
        PoolManager::Current().Despawn(&object);
    else
        object.SetActive(false);
}

}  // namespace OrcaWorks::Systems
