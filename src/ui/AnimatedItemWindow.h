// Performs collected-item flights: icons from the pool, released one after another from the origin, each swinging
// toward the target counter in a curve while it pulses and spins. Its content rectangle covers the screen with
// its lower-left corner as the anchors' origin, so positions are set from screen points.
#pragma once

#include <string>

#include "platform/async/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnimatedItemTargetType.h"

namespace OrcaWorks::UI {

class AnimateItemEvent;
class AnimatedItemViewPoolController;
class StaticMainCanvas;

class AnimatedItemWindow : public Platform::Component {
public:
    static constexpr float STEP_DURATION = 0.65f;
    static constexpr float RELEASE_INTERVAL = 0.1f;
    static constexpr float INITIAL_SCALE = 0.5f;
    static constexpr float SPIN_SPEED = 90.0f;  // degrees a second

    explicit AnimatedItemWindow(Platform::Ref<Platform::RectTransform> contentRect)
        : contentRect(std::move(contentRect)) {}

    void OnAnimateItem(const AnimateItemEvent& data);
    // Releases followers + 1 icons, RELEASE_INTERVAL apart; ends once the last is released.
    Platform::Routine AnimateItem(std::string itemSprite, int followers, Platform::Vector2 origin,
                                  AnimatedItemTargetType target);
    // The centre of the main canvas's star spot, in screen pixels.
    Platform::Vector2 GetTargetScreenPosition(AnimatedItemTargetType target);
    // The centre of a user-interface rectangle, in screen pixels, as its canvas is seen.
    static Platform::Vector2 ScreenCentreOf(Platform::RectTransform& rect);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Screen pixels to the content's units.
    Platform::Vector2 ToContent(Platform::Vector2 screen) const;
    AnimatedItemViewPoolController* poolController();
    StaticMainCanvas* staticMainCanvas();

    Platform::Ref<Platform::RectTransform> contentRect;
    Platform::Ref<AnimatedItemViewPoolController> _poolController;
    Platform::Ref<StaticMainCanvas> _staticMainCanvas;
};

}  // namespace OrcaWorks::UI
