// Base of the hand tutorials: a pooled overlay that fades in once shown, loops its animation and goes at the
// player's first touch of the screen (a touch on the tutorial itself does nothing). All its tweens run under
// the hand's rectangle as identity, so one stop ends them all.
#pragma once

#include "framework/EventSubscriptions.h"
#include "platform/objects/Ref.h"
#include "platform/pool/IPoolable.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "services/IHandTutorial.h"
#include "ui/BaseWindow.h"

namespace OrcaWorks::Systems {

class LevelLoadedEvent;
class LevelUnloadedEvent;
class PointerDownEvent;

class BaseHandTutorial : public UI::BaseWindow, public IHandTutorial, public Platform::IPoolable {
public:
    static constexpr float FADE_TIME = 0.15f;

    // The hand's picture and rectangle; the text panel and its label are optional.
    BaseHandTutorial(Platform::Ref<Platform::UIImage> handImage, Platform::Ref<Platform::RectTransform> textRect = {},
                     Platform::Ref<Platform::Text> text = {});

    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    float DelayBetweenLoops() const { return delayBetweenLoops; }
    void SetDelayBetweenLoops(float value) { delayBetweenLoops = value; }
    Platform::Ease GetEase() const { return ease; }
    void SetEase(Platform::Ease value) { ease = value; }
    Platform::UIImage* HandImage() const { return handImage.Get(); }
    Platform::RectTransform* HandRect() const { return handRect.Get(); }
    Platform::Text* HintText() const { return text.Get(); }
    Platform::RectTransform* HintRect() const { return textRect.Get(); }

    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void Initialize() override;
    void OnDestroyed() override;
    void OnPreAppear() override;
    void OnAppearingComplete() override;
    void OnDisappearingComplete() override;

    // The tutorial's look before it fades in: invisible.
    virtual void SetDefaults();
    // Starts the loop, after `delayBetweenLoops` when `delay`.
    virtual void PlayAnimation(bool isFirst, bool delay);
    // One round of the kind's own animation, which starts the next round when it ends.
    virtual void PlayTutorialAnimation(bool isFirst) = 0;

    void StopTweens();
    // A fade of `image`'s alpha, under the tutorial's identity.
    Platform::Tween FadeImage(Platform::UIImage& image, float alpha, float time) const;
    float duration = 1.0f;
    float delayBetweenLoops = 0.5f;
    Platform::Ease ease = Platform::Ease::InOutSine;

private:
    Platform::Routine PlayAfter(bool isFirst, float delay);
    void OnLevelLoaded(const LevelLoadedEvent& e);
    void OnLevelUnloaded(const LevelUnloadedEvent& e);
    void OnPointerDownEvent(const PointerDownEvent& e);
    void ListenToTouches(bool listen);
    void ReturnToPool();

    Platform::Ref<Platform::UIImage> handImage;
    Platform::Ref<Platform::RectTransform> handRect;
    Platform::Ref<Platform::RectTransform> textRect;
    Platform::Ref<Platform::Text> text;
    EventSubscriptions subscriptions;      // from Initialize until destroyed: the level's load and unload
    EventSubscriptions touchSubscription;  // while the hand waits for the next press
};

}  // namespace OrcaWorks::Systems
