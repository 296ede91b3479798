// The fixed order of work inside one engine frame.
#pragma once

namespace OrcaWorks::Platform {

enum class FramePhase {
    Input,       // the touch library turns queued pointer events into fingers
    FirstFrame,  // first-frame hooks of components that became active and enabled
    Update,      // every component's update
    Routines,    // routine and task waits that are due resume
    Tweens,      // tweens advance and complete
    LateUpdate,  // every component's late update
    EndOfFrame,  // end-of-frame waits resume
    Destroy,     // objects and components destroyed with Destroy go away
};

}  // namespace OrcaWorks::Platform
