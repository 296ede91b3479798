// The tap-hand tutorial: the hand presses down, a ring spreads from the fingertip and fades, the hand lifts
// and fades; the round repeats after a pause. As it appears, the fingertip and the ring go to a character that
// can move now (selectable, with a way off the board), one the current group takes if there is one, the top row
// first; with no such character they stay where the template put them.
#pragma once

#include <optional>

#include "platform/math/Vector2.h"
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
    void OnPreAppear() override;
    void PlayTutorialAnimation(bool isFirst) override;

private:
    // The screen point (pixels, origin bottom-left) of the character the hand should press; none without one.
    static std::optional<Platform::Vector2> MovableCharacterPoint();

    Platform::Ref<Platform::RectTransform> tapRect;
    std::optional<Platform::Vector2> handHome, ringHome;  // the template's places, kept at the first showing
    Platform::Ref<Platform::UIImage> tapImage;
};

}  // namespace OrcaWorks::Systems
