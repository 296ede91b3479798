// Performs collected-item flights: icons from the pool, released one after another from the origin, each swinging
// toward the target counter in a curve while it pulses and spins. Its content rectangle covers the screen with
// its lower-left corner as the anchors' origin, so positions are set from screen points.
#pragma once

#include <functional>
#include <string>

#include "framework/EventSubscriptions.h"
#include "platform/async/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnimatedItemTargetType.h"

namespace OrcaWorks::UI {

class AnimateItemEvent;
class AnimatedItemView;
class AnimatedItemViewPoolController;
class StaticMainCanvas;

class AnimatedItemWindow : public Platform::Component {
public:
    static constexpr float STEP_DURATION = 0.65f;
    static constexpr float RELEASE_INTERVAL = 0.1f;
    static constexpr float INITIAL_SCALE = 0.5f;
    static constexpr float SPIN_SPEED = 90.0f;  // degrees a second
    // The single collected item's flight.
    static constexpr float COLLECTED_FLIGHT_TIME = 1.0f;
    static constexpr float COLLECTED_OVERSHOOT = 3.2f;
    static constexpr float COLLECTED_SWELL = 2.0f;

    explicit AnimatedItemWindow(Platform::Ref<Platform::RectTransform> contentRect)
        : contentRect(std::move(contentRect)) {}

    void OnAnimateItem(const AnimateItemEvent& data);
    // Releases followers + 1 icons, RELEASE_INTERVAL apart; ends once the last is released.
    Platform::Routine AnimateItem(std::string itemSprite, int followers, Platform::Vector2 origin,
                                  AnimatedItemTargetType target);
    // One icon from `origin` (screen pixels) to the target in a second: it swings away along x before diving in,
    // goes straight along y, swells to twice its size in the first third and back. Returns at once; the icon
    // goes back to the pool when it lands. `baseDelay` is taken for callers of the flight's usual form and not
    // used: the icon leaves at once.
    void AnimateCollectedItem(const std::string& itemSprite, Platform::Vector2 origin, AnimatedItemTargetType target,
                              float baseDelay = 0.15f);
    // The centre of the main canvas's star spot, in screen pixels.
    Platform::Vector2 GetTargetScreenPosition(AnimatedItemTargetType target);
    // The centre of a user-interface rectangle, in screen pixels, as its canvas is seen.
    static Platform::Vector2 ScreenCentreOf(Platform::RectTransform& rect);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // An icon from the pool showing `itemSprite`, under the content at `origin` (screen pixels), depth 0; none
    // without a pool or content.
    AnimatedItemView* TakeIcon(const std::string& itemSprite, Platform::Vector2 origin);
    // What a flight does when it lands: the icon goes back to the pool, out of sight.
    std::function<void()> Landing(AnimatedItemView& view);
    // Screen pixels to the content's units.
    Platform::Vector2 ToContent(Platform::Vector2 screen) const;
    AnimatedItemViewPoolController* poolController();
    StaticMainCanvas* staticMainCanvas();

    Platform::Ref<Platform::RectTransform> contentRect;
    Platform::Ref<AnimatedItemViewPoolController> _poolController;
    Platform::Ref<StaticMainCanvas> _staticMainCanvas;
    Systems::EventSubscriptions subscriptions;
};

}  // namespace OrcaWorks::UI
