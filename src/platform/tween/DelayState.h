// A tween that animates nothing: delayed calls are its OnComplete.
#pragma once

#include "platform/tween/TweenState.h"

namespace OrcaWorks::Platform {

class DelayState final : public TweenState {
public:
    explicit DelayState(double seconds) : TweenState(seconds, Ease::Linear) {}

protected:
    void Render(double /*progress*/, int /*cycle*/) override {}
};

}  // namespace OrcaWorks::Platform
