// `trailknot solve`: searches a level for a win, plays it through the game and writes the winning replay.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace OrcaWorks::TrailKnot::App {

// `args` are the words after "solve": LEVEL [--out REPLAY] [--max-states N]. Prints the verdict on `out` and the
// search's progress on `err`. Returns 0 when the level is proved winnable (and the replay written, with --out),
// 1 when it is not (no solution, the search gave up, or the plan did not win in the game), 2 for a bad argument,
// an unusable level file or a replay that cannot be written.
int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
