// The "route" sub-command: which characters of a board can leave, and by which route.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace OrcaWorks::TrailKnot::App {

// `args` are the words after "route": FILE [--max-turns N]. FILE is a text grid (rows top first,
// '.' empty, '#' not walkable, '0'-'9' a character of that type); a level file, recognised by its
// leading '{', is refused for now. For every character, column by
// column and rows ascending, prints one JSON object per line to `out`:
//   {"cell":[x,y],"route":[[x,y],...]}   or   {"cell":[x,y],"route":null}
// with the shortest route to the top row under the turn limit (default 10, at most 100); y = 0 is
// the bottom row. Returns 0; on a bad argument or unreadable input writes a message to `err`,
// prints nothing and returns 2.
int RunRouteCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
