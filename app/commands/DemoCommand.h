// `trailknot demo`: the real game booted headless, a shipped replay played through it, the save written, and a
// summary printed as one JSON object.
#pragma once

#include <ostream>

#include "commands/CommandEntry.h"

namespace OrcaWorks::TrailKnot::App {

// Flags: --replay FILE (default: the first shipped level's replay), --seconds S (the most seconds played after the
// level is ready; default: until it ends). Prints {"dataDir", "firstRun", "replay", "level", "result", "endedAt",
// "frames", "saved", "keys"}. Returns OK; FAILED when the level never became ready or the save was not written.
int RunDemoCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
