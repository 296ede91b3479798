// `trailknot solve`: searches a level for a win, plays it through the game and writes the winning replay.
#pragma once

#include <ostream>

#include "commands/CommandEntry.h"
#include "solver/SolverPace.h"

namespace OrcaWorks::TrailKnot::App {

// The solver's pace from `--min-gap S`: at least S seconds between two taps (SolverPace's default without it).
Solver::SolverPace PaceOf(const CommandArgs& args);

// LEVEL [--out REPLAY] [--max-states N] [--min-gap S]. Prints the verdict on `standardOutput` (on `err` when the
// replay goes there: --out -) and the search's progress on `err`. Returns 0 when the level is proved winnable (and
// the replay written, with --out), 1 when it is not (no solution, the search gave up, or the plan did not win in the
// game), 2 when the replay cannot be written. An unusable level file is thrown as LevelFileReader::Error, an output
// path that must not be written as Platform::OutputFile::Refused before the search.
int RunSolveCommand(const CommandArgs& args, std::ostream& standardOutput, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
