// The flying-icon effect of a currency flow: icons of the currency start where the amount came from and fly to
// the panel's icon, which is punched on arrival.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/async/Routine.h"
#include "platform/math/Vector3.h"

namespace OrcaWorks::Platform {
class GameObject;
class RectTransform;
class Transform;
}  // namespace OrcaWorks::Platform

namespace OrcaWorks::TrailKnot::Currencies {

class CurrencyParticleFlow {
public:
    static constexpr float PUNCH_SCALE = 1.25f;
    static constexpr float PUNCH_TIME = 0.3f;

    // Told the flow's amount once the last icon has arrived.
    using Arrival = std::function<void(std::optional<double>)>;

    CurrencyParticleFlow(float time, float startScale, float randomizePosition, int count = 1,
                         std::optional<double> currencyAmount = std::nullopt)
        : time(time),
          startScale(startScale),
          randomizePosition(randomizePosition),
          count(count),
          currencyAmount(currencyAmount) {}

    // From a point of the board (main camera world space), brought into the user interface's world space, to
    // `to`; the icons live under `parent`. Runs over frames on the shared scheduler; icons left by a cancelled
    // flight are removed with it, and nothing arrives when the target or the icons went first.
    void MoveFromTo(const std::string& sprite, Platform::Vector3 fromWorldPosition, Platform::RectTransform& to,
                    Platform::Transform& parent, Arrival onComplete) const;
    // From a user-interface element, which is first moved to the end of its parent's drawing order.
    void MoveFromTo(const std::string& sprite, Platform::RectTransform& from, Platform::RectTransform& to,
                    Platform::Transform& parent, Arrival onComplete) const;

    float Time() const { return time; }
    float StartScale() const { return startScale; }
    int Count() const { return count; }

    // Where a point of the board shows in the world space of the canvas `under` is drawn with: through the
    // user-interface camera for a canvas seen through it, else the screen point, since overlay canvases have
    // screen pixels as world space.
    static Platform::Vector3 FromMainWorldPointToUIWorldPoint(Platform::Vector3 worldPosition,
                                                              const Platform::GameObject& under);

private:
    void Start(const std::string& sprite, Platform::Vector3 fromUiWorld, Platform::RectTransform& to,
               Platform::Transform& parent, Arrival onComplete) const;

    float time;
    float startScale;
    float randomizePosition;  // carried, read by nothing
    int count;
    std::optional<double> currencyAmount;
};

}  // namespace OrcaWorks::TrailKnot::Currencies
