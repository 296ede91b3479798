// Boots the framework without a window: the main scene with the registry and the systems, the save read or
// created, a few seconds of frames, then a pause (which writes the save) and a clean exit.
#pragma once

#include <ostream>

namespace OrcaWorks::TrailKnot::App {

// Runs `seconds` of fixed-step frames; prints what happened to `out`. Returns the process exit status.
int RunHeadlessBoot(double seconds, std::ostream& out);

}  // namespace OrcaWorks::TrailKnot::App
