/*
 * Plays the tap in rounds, each a tween sequence that on completion calls PlayTutorialAnimation
 * again with isFirst false. Within a round the hand fades in, shrinks, grows back while the ring
 * spreads, and fades out. The ring's own fades are separate tweens started from completion
 * callbacks, so the sequence does not wait for them. If a picture or rectangle is gone when a
 * round is due, that round is not built and the loop ends there.
 */
#include "services/TapHandTutorial.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace OrcaWorks::Systems {

using namespace Platform;

TapHandTutorial::TapHandTutorial(Ref<UIImage> handImage, Ref<UIImage> tapImage, Ref<RectTransform> textRect,
                                 Ref<Text> text)
    : BaseHandTutorial(std::move(handImage), std::move(textRect), std::move(text)), tapImage(std::move(tapImage)) {
    // Without this-> the name would mean the constructor's parameter, which the initializer list
    // has already moved from.
    if (UIImage* ring = this->tapImage.Get()) tapRect = &ring->Rectangle();
}

void TapHandTutorial::SetDefaults() {
    BaseHandTutorial::SetDefaults();
    if (RectTransform* ring = tapRect.Get()) ring->GetTransform().SetLocalScale(Vector3::Zero());
}

void TapHandTutorial::PlayTutorialAnimation(bool isFirst) {
    RectTransform* hand = HandRect();
    UIImage* handPicture = HandImage();
    RectTransform* ring = tapRect.Get();
    UIImage* ringPicture = tapImage.Get();
    RectTransform* own = Rectangle();
    if (hand == nullptr || handPicture == nullptr || ring == nullptr || ringPicture == nullptr || own == nullptr)
        return;
    StopTweens();
    // The last round left the ring at full scale, only faded out; it has to start from nothing
    // again before the next fade-in.
    ring->GetTransform().SetLocalScale(Vector3::Zero());

    // The callbacks reach the tutorial through this Ref, so one that fires after the tutorial has
    // gone does nothing.
    Ref<TapHandTutorial> self(this);
    TweenSequence round = Tweens::CreateSequence();
    if (!isFirst) {
        // Back to the middle; where it already is, this is the pause between rounds.
        Ref<RectTransform> placed(own);
        round.Append(Tweens::To([placed] { return placed ? placed->AnchoredPosition() : Vector2{}; },
                                [placed](Vector2 position) {
                                    if (RectTransform* r = placed.Get()) r->SetAnchoredPosition(position);
                                },
                                Vector2{0.0f, 0.0f}, delayBetweenLoops));
    }
    round.Append(FadeImage(*handPicture, 1.0f, FADE_TIME));
    // The ring starts to fade in when the hand is fully pressed, the moment its spreading below
    // begins too.
    round.Append(Tweens::Scale(hand->GetTransform(), PRESSED_SCALE, duration).SetEase(ease).OnComplete([self] {
        if (TapHandTutorial* tutorial = self.Get(); tutorial != nullptr && tutorial->TapImage() != nullptr)
            tutorial->FadeImage(*tutorial->TapImage(), 1.0f, FADE_TIME);
    }));
    round.Append(Tweens::Scale(hand->GetTransform(), 1.0f, duration).SetEase(ease));
    // The ring is gone before the hand. With a duration of 0.5 it spreads for 0.4 s and has faded
    // by 0.65 s after the press, while the hand's fade runs from 0.5 to 0.75 s.
    round.Join(Tweens::Scale(ring->GetTransform(), 1.0f, RING_SCALE_SHARE * duration).SetEase(ease).OnComplete([self] {
        if (TapHandTutorial* tutorial = self.Get(); tutorial != nullptr && tutorial->TapImage() != nullptr)
            tutorial->FadeImage(*tutorial->TapImage(), 0.0f, RING_FADE_OUT);
    }));
    round.Append(FadeImage(*handPicture, 0.0f, HAND_FADE_OUT));
    round.SetId(TweenKey(hand));
    round.SetTarget(static_cast<Object*>(hand));
    round.OnComplete([self] {
        if (TapHandTutorial* tutorial = self.Get()) tutorial->PlayTutorialAnimation(false);
    });
}

}  // namespace OrcaWorks::Systems
