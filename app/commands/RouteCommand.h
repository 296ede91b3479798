// The "route" sub-command: which characters of a board can leave, and by which route.
#pragma once

#include <ostream>

#include "commands/CommandEntry.h"

namespace OrcaWorks::TrailKnot::App {

// FILE is a level file, recognised by its leading '{', or a text grid (rows top first, '.' empty, '#' not walkable,
// '0'-'9' a character of that type). For every character, column by column and rows ascending, prints one JSON
// object per line to `out`:
//   {"cell":[x,y],"route":[[x,y],...]}   or   {"cell":[x,y],"route":null}
// with the shortest route to the top row under the turn limit (--max-turns, default 10); y = 0 is the bottom row.
// A file that cannot be used is thrown as its reader's error, before anything is printed.
int RunRouteCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
