// A tween of one value read and written through a getter and a setter.
#pragma once

#include <functional>
#include <utility>

#include "platform/tween/TweenState.h"
#include "platform/tween/TweenValueTraits.h"

namespace OrcaWorks::Platform {

template <typename T>
class ValueTweenState final : public TweenState {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Computes the end value from the start value, when the end depends on where the tween starts.
    using EndResolver = std::function<T(T start)>;

    ValueTweenState(Getter get, Setter set, T end, double duration, Easing easing)
        : TweenState(duration, std::move(easing)), getter(std::move(get)), setter(std::move(set)), endValue(end) {}

    void SetEndResolver(EndResolver resolver) { endResolver = std::move(resolver); }

protected:
    void Startup() override {
        from = getter();
        if (endResolver) {
            to = endResolver(from);
        } else {
            to = IsRelative() ? Traits::Add(from, endValue) : endValue;
        }
    }

    void Render(double progress, int cycle) override {
        const int cycles = GetLoopType() == LoopType::Incremental ? cycle : 0;
        const T value = Traits::Lerp(from, to, static_cast<float>(progress));
        setter(cycles == 0 ? value : Traits::Shift(value, from, to, cycles));
    }

private:
    using Traits = TweenValueTraits<T>;

    Getter getter;
    Setter setter;
    T endValue;
    EndResolver endResolver;
    T from{};
    T to{};
};

}  // namespace OrcaWorks::Platform
