// A piece of the engine layer (tweens, touch input, schedulers) that takes part in the frame loop.
#pragma once

#include "platform/engine/FramePhase.h"

namespace OrcaWorks::Platform {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Called once per frame for every phase, in module creation order, after the phase's own work.
    virtual void OnFramePhase(FramePhase /*phase*/) {}
    // Called at shutdown or reset before any scene object is destroyed: drop or cancel pending work here.
    virtual void OnShutdown() {}
};

}  // namespace OrcaWorks::Platform
