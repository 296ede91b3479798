// `trailknot replay FILE`: runs a recorded session headless and prints its report as one JSON object.
#pragma once

#include <ostream>

#include "commands/CommandEntry.h"

namespace OrcaWorks::TrailKnot::App {

// Returns OK when the replay ran (whatever its result), FAILED when its level never became ready; a broken replay
// or level file is thrown as its reader's error.
int RunReplayCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
