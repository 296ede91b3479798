// `trailknot generate`: makes levels for a request, each proved winnable at the human pace with its winning
// replay, and judges levels already made (the difficulty measure beside the random human-paced bot's win rate).
#pragma once

#include <ostream>

#include "commands/CommandEntry.h"

namespace OrcaWorks::TrailKnot::App {

// --out DIR [--replays DIR] [--count N] [--size WxH] [--kind base|snake] [--colours N] [--group-size N] [--groups N]
// [--waiting N] [--ice N] [--barrels N] [--bombs N] [--pipes N] [--holes N] [--drone] [--difficulty MIN-MAX]
// [--time-factor X] [--seed N] [--min-gap S] [--max-candidates N], or --judge PATH [--bot-runs N]. One line per
// level on `out`, progress on `err` at least every two seconds. Returns 0 when every level asked for was made
// (or judged), 1 when the candidates ran out first; a request that cannot be met is thrown as Platform::InputError.
int RunGenerateCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
