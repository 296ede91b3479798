/*
 * Moves the hand in rounds, each a tween sequence whose completion calls PlayTutorialAnimation
 * again with isFirst false. The first round fades the hand in on its way from the middle to
 * rightTo; each later one sets out from leftTo, where the round before it ended.
 */
#include "services/SwipeHandTutorial.h"

#include "platform/tween/Tweens.h"

namespace OrcaWorks::Systems {

using namespace Platform;

namespace {
Tween MoveHand(RectTransform& hand, Vector2 to, float time) {
    // Both callbacks hold a Ref and test it, so a hand that goes away in mid-tween is not touched.
    Ref<RectTransform> moved(&hand);
    return Tweens::To([moved] { return moved ? moved->AnchoredPosition() : Vector2{}; },
                      [moved](Vector2 position) {
                          if (RectTransform* r = moved.Get()) r->SetAnchoredPosition(position);
                      },
                      to, time);
}
}  // namespace

void SwipeHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    if (RectTransform* hand = HandRect()) hand->SetAnchoredPosition({0.0f, 0.0f});
}

void SwipeHandTutorial::PlayTutorialAnimation(bool isFirst) {
    RectTransform* hand = HandRect();
    UIImage* handPicture = HandImage();
    if (hand == nullptr || handPicture == nullptr) return;
    StopTweens();
    TweenSequence round = Tweens::CreateSequence();
    if (isFirst) {
        hand->SetAnchoredPosition({0.0f, 0.0f});
        round.Append(FadeImage(*handPicture, 1.0f, FADE_TIME));
        // With the default points this stretch is 200 units against 360 for a full sweep, so half
        // the duration keeps the speed about even.
        round.Join(MoveHand(*hand, rightTo, 0.5f * duration).SetEase(ease));
    } else {
        round.Append(MoveHand(*hand, rightTo, duration).SetEase(ease));
    }
    round.Append(MoveHand(*hand, leftTo, duration).SetEase(ease));
    Ref<SwipeHandTutorial> self(this);
    round.SetId(TweenKey(hand));
    round.SetTarget(static_cast<Object*>(hand));
    round.OnComplete([self] {
        if (SwipeHandTutorial* tutorial = self.Get()) tutorial->PlayTutorialAnimation(false);
    });
}

}  // namespace OrcaWorks::Systems
