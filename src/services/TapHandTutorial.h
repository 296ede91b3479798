// The tap-hand tutorial: the hand presses down, a ring spreads from the fingertip and fades, the hand lifts
// and fades; the round repeats after a pause.
#pragma once

#include "services/BaseHandTutorial.h"

namespace OrcaWorks::Systems {

class TapHandTutorial : public BaseHandTutorial {
public:
    static constexpr float PRESSED_SCALE = 0.8f;
    static constexpr float RING_SCALE_SHARE = 0.8f;  // of a step
    static constexpr float RING_FADE_OUT = 0.25f;
    static constexpr float HAND_FADE_OUT = 0.25f;

    TapHandTutorial(Platform::Ref<Platform::UIImage> handImage, Platform::Ref<Platform::UIImage> tapImage,
                    Platform::Ref<Platform::RectTransform> textRect = {}, Platform::Ref<Platform::Text> text = {});

    Platform::UIImage* TapImage() const { return tapImage.Get(); }

protected:
    void SetDefaults() override;
    void PlayTutorialAnimation(bool isFirst) override;

private:
    Platform::Ref<Platform::RectTransform> tapRect;
    Platform::Ref<Platform::UIImage> tapImage;
};

}  // namespace OrcaWorks::Systems
