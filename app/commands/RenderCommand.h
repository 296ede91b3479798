// `trailknot render FILE`: plays a level or a replay headless up to a moment and writes what the main camera
// shows there as a PNG.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace OrcaWorks::TrailKnot::App {

// `args` are the words after "render": FILE [--out PATH] [--at SECONDS] [--width W] [--height H].
// FILE is a replay when its name ends in ".replay.json", otherwise a level file (played with seed 1 and no
// taps). The frame is the one SECONDS (default 0, at most 600) of unscaled time after the level became ready,
// on a logical screen of W x H pixels (default 1080 x 1920, each at most 4096); it is written to PATH (default
// "frame.png") and one line naming it goes to `out`. Returns 0; 2 with a message on `err` for a bad argument,
// an unusable file or a level that never becomes ready; 1 when the image cannot be written.
int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace OrcaWorks::TrailKnot::App
