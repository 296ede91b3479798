// Moves a value away from its rest value along a track of offsets and back to rest: shakes and punches.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenState.h"
#include "platform/tween/TweenValueTraits.h"

namespace OrcaWorks::Platform {

// The track is visited in equal steps: rest, each offset in turn, rest again; the rest value is read when the
// tween starts, so it ends exactly where it began.
template <typename T>
class OffsetTweenState final : public TweenState {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // The value shown for `offset` away from `rest`.
    using Combine = T (*)(T rest, Vector3 offset);

    OffsetTweenState(Getter get, Setter set, Combine combineWith, std::vector<Vector3> offsets, double duration,
                     Easing easing)
        : TweenState(duration, std::move(easing)),
          getter(std::move(get)),
          setter(std::move(set)),
          combine(combineWith),
          track(std::move(offsets)) {}

protected:
    void Startup() override { rest = getter(); }
    void Render(double progress, int /*cycle*/) override {
        setter(progress <= 0.0 || progress >= 1.0 ? rest : combine(rest, OffsetAt(static_cast<float>(progress))));
    }

private:
    Vector3 OffsetAt(float progress) const {
        const std::size_t steps = track.size() + 1;
        const float scaled = progress * static_cast<float>(steps);
        const std::size_t step = std::min(static_cast<std::size_t>(scaled), steps - 1);
        const Vector3 from = step == 0 ? Vector3::Zero() : track[step - 1];
        const Vector3 to = step == track.size() ? Vector3::Zero() : track[step];
        return TweenValueTraits<Vector3>::Lerp(from, to, scaled - static_cast<float>(step));
    }

    Getter getter;
    Setter setter;
    Combine combine;
    std::vector<Vector3> track;
    T rest{};
};

}  // namespace OrcaWorks::Platform
