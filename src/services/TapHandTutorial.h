// The tap-hand tutorial: the hand presses down, a ring spreads from the fingertip and fades, the hand lifts
// and fades; the round repeats after a pause. As it appears, the fingertip and the ring go to a character that
// can move now (selectable, with a way off the board), one the current group takes if there is one, the top row
// first; with no such character they stay where the template put them. On a board of base characters the hint
// teaches their rule (BASE_HINT) in place of the template's line: a lone one bursts, so a colour goes together.
// The line stands below the board, never over it (lower than the template puts it when the board reaches there).
#pragma once

#include <optional>
#include <string>

#include "platform/math/Vector2.h"
#include "services/BaseHandTutorial.h"

namespace OrcaWorks::Systems {

class TapHandTutorial : public BaseHandTutorial {
public:
    static constexpr float PRESSED_SCALE = 0.8f;
    static constexpr float RING_SCALE_SHARE = 0.8f;  // of a step
    static constexpr float RING_FADE_OUT = 0.25f;
    static constexpr float HAND_FADE_OUT = 0.25f;
    static constexpr float HINT_GAP = 30.0f;  // pixels between the board's lowest cell and the hint line
    static constexpr const char* BASE_HINT = "Send a colour together:\nalone, a character bursts and frees its place";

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
    // The board's characters are base ones (no snakes).
    static bool IsBaseBoard();
    // The screen y (pixels, origin bottom) of the board's lowest edge; none without a board.
    static std::optional<float> BoardBottom();
    void PlaceHintBelowBoard(Platform::RectTransform& own);

    Platform::Ref<Platform::RectTransform> tapRect;
    std::optional<Platform::Vector2> handHome, ringHome;  // the template's places, kept at the first showing
    std::optional<std::string> templateHint;              // the template's line, likewise
    std::optional<Platform::Vector2> hintHome;
    Platform::Ref<Platform::UIImage> tapImage;
};

}  // namespace OrcaWorks::Systems
