// `trailknot replay FILE`: runs a recorded session headless and prints its report as one JSON object.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace OrcaWorks::TrailKnot::App {

// Returns the exit status: 0 when the replay ran (whatever its result), 2 for a broken replay or level file.
int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
