// `trailknot check`: validates level files and sums each one up in a line, for designers and CI.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "commands/CommandEntry.h"
#include "content/LevelFile.h"

namespace OrcaWorks::TrailKnot::App {

// What can never happen on a level that reads well: a character that no emptying of the board gives a route,
// ice or a barrel with too few neighbours that ever hold a character, a pipe that never releases. One message
// per finding, located by cell and board row.
std::vector<std::string> FindLevelFlaws(const Content::LevelFile& level);

// LEVEL... (a folder stands for its ".json" files by name), --solve, --min-gap S and --quick. Writes one line per
// level on `out` (size, kind, characters per type against the groups, obstacles, slots, time limit, the winning
// plan's shortest gap between taps unless --quick, and with --solve the solver's result at the least gap), each
// flaw and pace warning on a line of its own below it, and every unusable file's located error on `err`. Returns 2
// when any file cannot be used, otherwise 1 when any level has a flaw or (with --solve) is not proved winnable at
// the least gap, otherwise 0: a pace warning alone does not fail the check.
int RunCheckCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
