// What the engine needs of a haptics device: whether it can play patterns now, and playing one.
#pragma once

#include "platform/haptics/HapticPreset.h"

namespace OrcaWorks::Platform {

class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;
    // Whether a pattern played now would be felt; may change while the game runs (a controller plugged in).
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticPreset preset) = 0;
    // Once a frame on the main thread: devices notice plugged and unplugged hardware and run their patterns.
    virtual void Update() {}
};

}  // namespace OrcaWorks::Platform
