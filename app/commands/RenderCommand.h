// `trailknot render FILE`: plays a level or a replay headless up to a moment and writes what the main camera
// shows there as a PNG.
#pragma once

#include <ostream>

#include "commands/CommandEntry.h"

namespace OrcaWorks::TrailKnot::App {

// FILE is a replay when its name ends in ".replay.json", otherwise a level file (played with seed 1 and no
// taps). The frame is the one --at SECONDS (default 0) of unscaled time after the level became ready, on a
// logical screen of --width x --height pixels (default 1080 x 1920); it is written to --out PATH (default
// "frame.png"; "-" is `out`) and one line naming it goes to `out` (to `err` when the image went to `out`). Returns
// OK; BAD_INPUT with a message on `err` for a level that never becomes ready; FAILED when the image cannot be
// written. A file that cannot be used is thrown as its reader's error, an output path that must not be written
// (Platform::OutputFile) as OutputFile::Refused before anything is played.
int RunRenderCommand(const CommandArgs& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
