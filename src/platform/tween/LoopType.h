// How a looping tween starts each new cycle.
#pragma once

namespace OrcaWorks::Platform {

enum class LoopType {
    Restart,      // every cycle runs from the start value to the end value again
    Yoyo,         // cycles alternate forwards and backwards
    Incremental,  // every cycle continues from where the previous one ended (additive values only)
};

}  // namespace OrcaWorks::Platform
